#include "draws/online_update.h"

#include <cmath>
#include <cstdio>

#include "app/convert.h"
#include "draws/euro_range.h"

namespace tombolix {

std::string drawRequestPath(DayNumber date) {
    const CivilDate d = civilDate(date);
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", d.year, d.month, d.day);
    return std::string("/zahlen/vexal.asp?Programm=Tombolix&Datum=") + text;
}

namespace {

std::string_view trimmed(std::string_view field) {
    while (!field.empty() && static_cast<unsigned char>(field.front()) <= ' ') field.remove_prefix(1);
    while (!field.empty() && static_cast<unsigned char>(field.back()) <= ' ') field.remove_suffix(1);
    return field;
}

std::optional<Ziehung> parseLine(std::string_view line, DayNumber date, std::string* refusal) {
    std::vector<std::string_view> fields;
    for (;;) {
        const auto comma = line.find(',');
        fields.push_back(line.substr(0, comma));
        if (comma == std::string_view::npos) break;
        line.remove_prefix(comma + 1);
    }
    if (fields.size() != 8) return std::nullopt;
    const int euroMax = drawEuroMaxOn(date);
    Ziehung draw;
    draw.date = date;
    for (std::size_t i = 1; i < 8; ++i) {
        const auto value = toInt(trimmed(fields[i]));
        const bool euro = i >= 6;
        if (!value || *value < 1 || *value > (euro ? euroMax : 50)) {
            if (euro && value && *value > euroMax && refusal) *refusal = euroOutsideEraMessage(date, *value);
            return std::nullopt;
        }
        // Slots 0 … 4 the main numbers, 5 unused, 6 and 7 the Euro numbers.
        draw.numbers[euro ? i : i - 1] = static_cast<std::uint8_t>(*value);
    }
    return draw;
}

}  // namespace

std::optional<std::vector<Ziehung>> parseDrawAnswer(std::string_view body, DayNumber date, std::string* refusal) {
    std::vector<Ziehung> draws;
    while (!body.empty()) {
        // Lines end with CR LF, LF or CR, as a text list splits them.
        const auto end = body.find_first_of("\r\n");
        const std::string_view line = body.substr(0, end);
        std::size_t skip = end == std::string_view::npos ? body.size() : end + 1;
        if (end != std::string_view::npos && body[end] == '\r' && end + 1 < body.size() && body[end + 1] == '\n') ++skip;
        const std::optional<Ziehung> draw = parseLine(line, date, refusal);
        if (!draw) return std::nullopt;
        draws.push_back(*draw);
        body.remove_prefix(skip);
    }
    return draws;
}

namespace {

// A week on while the game drew on Fridays only; then every draw day.
DayNumber dayAfter(DayNumber day) {
    const DayNumber weekLater = day + 7;
    return weekLater < twelveEuroNumbersFrom() ? weekLater : nextDrawDay(day);
}

}  // namespace

DrawUpdatePlan::DrawUpdatePlan(DayNumber lastStored, DayNumber chooserDate, DayNumber today)
    : date_(dayAfter(std::floor(lastStored > 0 ? lastStored : chooserDate))), today_(std::floor(today)) {}

void DrawUpdatePlan::next() { date_ = dayAfter(date_); }

}  // namespace tombolix
