#pragma once
// The languages of the language menu, in menu order. The number is what the settings store keeps.
#include <array>

namespace tombolix {

struct Language {
    const char* menuItem;  // control name of the menu item
    const char* caption;
    const char* code;      // suffix of the language files
    int number;
    const char* qtLanguage;  // Qt's own translations ("qtbase_<this>")
};

inline constexpr std::array<Language, 19> kLanguages{{
    {"Deutsch1", "Deutsch", "de", 1, "de"},
    {"Englich1", "Englisch", "en", 2, "en"},
    {"Franz1", "Französisch", "fr", 3, "fr"},
    {"Spanisch1", "Spanisch", "es", 4, "es"},
    {"Italenisch1", "Italienisch", "it", 5, "it"},
    {"Russisch1", "Russisch", "ru", 6, "ru"},
    {"rkisch1", "Türkisch", "tr", 7, "tr"},
    {"Niederlndisch1", "Niederländisch", "nl", 8, "nl"},
    {"Polnisch1", "Polnisch", "pl", 9, "pl"},
    {"schechisch1", "Tschechisch", "cz", 10, "cs"},
    {"Slowakisch1", "Slowakisch", "sk", 16, "sk"},
    {"Ungarisch1", "Ungarisch", "hu", 11, "hu"},
    {"Grischisch1", "Griechisch", "gr", 12, "el"},
    {"Schwedisch1", "Schwedisch", "se", 13, "sv"},
    {"Norwegisch1", "Norwegisch", "nor", 14, "nb"},
    {"Finnisch1", "Finnisch", "fi", 17, "fi"},
    {"Dnisch1", "Dänisch", "dae", 15, "da"},
    {"Portugisisch1", "Portugiesisch", "pt", 18, "pt"},
    {"Chinese1", "Chinesisch", "cn", 19, "zh_CN"},
}};

// The language with this number; none for 0 (built-in texts) and every unknown number.
constexpr const Language* languageByNumber(int number) {
    for (const Language& language : kLanguages)
        if (language.number == number) return &language;
    return nullptr;
}

}  // namespace tombolix
