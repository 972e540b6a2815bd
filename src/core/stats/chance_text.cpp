/*
 * Turns chance figures into sentences of the message table's language. decimalText, countText and
 * percentText round with printf and swap the point for the language's separator. The sentence
 * builders fill message templates with those strings in a fixed placeholder order. Winning,
 * draw-winning, search and following-draw texts all go through countSentence and differ only in
 * their template. No state is kept between calls.
 */
#include "core/stats/chance_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tombolix::chance {

namespace {

std::string withSeparator(const MessageTable& messages, std::string text) {
    const std::string separator = messages.text(Msg::DecimalSeparator);
    // %f writes at most one point, so replacing the first is enough; an empty separator leaves the
    // point as it is.
    if (const std::size_t point = text.find('.'); point != std::string::npos && !separator.empty())
        text.replace(point, 1, separator);
    return text;
}

}  // namespace

std::string decimalText(const MessageTable& messages, double value, int decimals) {
    char text[64];
    // printf does the rounding, so 0.125 with 2 places follows printf's rounding of the binary
    // value.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return withSeparator(messages, text);
}

std::string countText(const MessageTable& messages, double value) {
    // Zero, negatives and NaN all print as "0".
    if (!(value > 0)) return decimalText(messages, 0, 0);
    // Places are one minus the exponent, at least one. For 31.2, floor(log10) is 1, giving 1
    // place. For 0.076, floor(log10) is −2, giving 3 places: "0.076".
    return decimalText(messages, value, std::max(1, 1 - static_cast<int>(std::floor(std::log10(value)))));
}

std::string percentText(const MessageTable& messages, double probability) {
    const double percent = 100 * probability;
    if (percent >= 10) return decimalText(messages, std::round(percent), 0);
    if (percent >= 1) return decimalText(messages, percent, 1);
    // Negative probabilities also land here and print as "< 0.01".
    if (percent < 0.01) return "< " + decimalText(messages, 0.01, 2);
    // Two significant digits: 0.34, 0.051.
    const int decimals = 1 - static_cast<int>(std::floor(std::log10(percent)));
    return decimalText(messages, percent, decimals);
}

namespace {

// "… %1 times on average …, %2 times. … in %3 % of cases": expected, observed, the chance of as many.
std::string countSentence(const MessageTable& messages, Msg sentence, const CountChance& figures) {
    const std::string expected = countText(messages, figures.expected);
    const std::string observed = std::to_string(figures.observed);
    const std::string chance = percentText(messages, figures.atLeast);
    return fillIn(messages.text(sentence), {expected, observed, chance});
}

}  // namespace

std::string chiSquareText(const MessageTable& messages, const FrequencyChance& figures) {
    const std::string chi2 = decimalText(messages, figures.chi2, 1);
    const std::string dof = std::to_string(figures.dof);
    // Very small p values get six places, so they do not print as 0.000.
    const std::string p = decimalText(messages, figures.pValue, figures.pValue >= 0.001 ? 3 : 6);
    const std::string percent = percentText(messages, figures.pValue);
    std::string text = fillIn(messages.text(Msg::ChanceChiSquare), {chi2, dof, p, percent});
    // How p was reached, so that anyone can check it.
    if (figures.method == PValueMethod::ChiSquare) text += " " + messages.text(Msg::ChanceMethodCorrected);
    // Other methods add no sentence about how p was reached.
    if (figures.method == PValueMethod::MonteCarlo)
        text += " " + fillIn(messages.text(Msg::ChanceMethodSimulated), {std::to_string(figures.simulations)});
    return text;
}

std::string chartChanceText(const MessageTable& messages, const FrequencyChance& figures) {
    // A positive dof means a test was run; otherwise the text names the largest expected group
    // count, or is empty when there are no groups.
    if (figures.dof > 0) return chiSquareText(messages, figures);
    const auto most = std::max_element(figures.expected.begin(), figures.expected.end());
    if (most == figures.expected.end()) return {};
    return fillIn(messages.text(Msg::ChanceGroup), {countText(messages, *most)});
}

std::string followingDrawChanceText(const MessageTable& messages, const HitsChance& figures) {
    // The braces fill CountChance in its declared order, so the observed count comes first here.
    return countSentence(messages, Msg::ChanceFollowing,
                         {figures.threeOrMoreObserved, figures.threeOrMoreExpected, figures.atLeast});
}

std::string searchChanceText(const MessageTable& messages, const CountChance& figures) {
    return countSentence(messages, Msg::ChanceSearch, figures);
}

std::string winningChanceText(const MessageTable& messages, const RunChance& figures) {
    return countSentence(messages, Msg::ChanceWinning, {figures.winningObserved, figures.winningExpected, figures.atLeast});
}

std::string drawWinningChanceText(const MessageTable& messages, const RunChance& figures) {
    return countSentence(messages, Msg::ChanceWinningDraw,
                         {figures.winningObserved, figures.winningExpected, figures.atLeast});
}

}  // namespace tombolix::chance
