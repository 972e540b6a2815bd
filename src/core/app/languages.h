#pragma once
// The languages of the language menu, in menu order. The number is what the settings store keeps.
#include <array>

namespace tombolix {

struct Language {
    const char* menuItem;  // control name of the menu item
    const char* caption;
    const char* code;      // suffix of the language files
    int number;
};

inline constexpr std::array<Language, 19> kLanguages{{
    {"Deutsch1", "Deutsch", "de", 1},
    {"Englich1", "Englisch", "en", 2},
    {"Franz1", "Französisch", "fr", 3},
    {"Spanisch1", "Spanisch", "es", 4},
    {"Italenisch1", "Italienisch", "it", 5},
    {"Russisch1", "Russisch", "ru", 6},
    {"rkisch1", "Türkisch", "tr", 7},
    {"Niederlndisch1", "Niederländisch", "nl", 8},
    {"Polnisch1", "Polnisch", "pl", 9},
    {"schechisch1", "Tschechisch", "cz", 10},
    {"Slowakisch1", "Slowakisch", "sk", 16},
    {"Ungarisch1", "Ungarisch", "hu", 11},
    {"Grischisch1", "Griechisch", "gr", 12},
    {"Schwedisch1", "Schwedisch", "se", 13},
    {"Norwegisch1", "Norwegisch", "nor", 14},
    {"Finnisch1", "Finnisch", "fi", 17},
    {"Dnisch1", "Dänisch", "dae", 15},
    {"Portugisisch1", "Portugiesisch", "pt", 18},
    {"Chinese1", "Chinese", "cn", 19},
}};

}  // namespace tombolix
