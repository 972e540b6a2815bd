// The shipped language files as a user meets them: the German ones German throughout, the built-in texts
// those of the German message file, and numbers written as each language writes them.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/base/text_codec.h"
#include "core/eval/quote_response.h"
#include "core/eval/winnings.h"
#include "core/settings/message_table.h"
#include "core/settings/number_text.h"
#include "core/stats/chance_text.h"
#include "test_paths.h"

namespace tombolix {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> shippedLines(const std::string& name) {
    return readTextLines(fs::path(test::shippedLandDir()) / name);
}

// The words of a text: runs of two or more letters, lower case. Letters are the ASCII ones and the
// characters of the alphabets from U+00C0 on; the signs from U+2000 to U+2FFF ("€", "…", "➜") are none,
// and figures, signs and one-letter marks ("5 + S + S", "E:") make no word.
std::set<std::string> wordsOf(const std::string& text) {
    std::set<std::string> words;
    std::string word;
    std::size_t letters = 0;
    const auto flush = [&] {
        if (letters >= 2) words.insert(word);
        word.clear();
        letters = 0;
    };
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length && at + i < text.size(); ++i)
            code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        const bool letter = length == 1 ? std::isalpha(lead) != 0 : code >= 0xC0 && (code < 0x2000 || code >= 0x3000);
        if (letter) {
            word += length == 1 ? std::string(1, static_cast<char>(std::tolower(lead))) : text.substr(at, length);
            ++letters;
        } else {
            flush();
        }
        at += length;
    }
    flush();
    return words;
}

// A German text is an English leftover when every word of it is a word of the English text of the same
// line. Only names, and words both languages write alike, may be so.
TEST(ShippedTexts, TheGermanFilesHoldNoEnglishLeftovers) {
    const std::set<std::string> sameInBoth = {
        "Varnholts RavaDerizad", "Sprache/&Language",  // the program's name; the language menu, read by anyone
        "Tastler", "Spiel 77", "Super 6", "Glücksspirale", "OK", "Proxy-Server:", "Proxy-Port:",
        "ZAHL1", "ZAHL2", "TEXT1", "TEXT2",  // the form filler's parameter names
    };
    for (const char* file : {"meldungen.txt", "Tombolix.txt", "Radio.txt"}) {
        const std::vector<std::string> german = shippedLines(std::string(file) + ".de");
        const std::vector<std::string> english = shippedLines(std::string(file) + ".en");
        ASSERT_EQ(german.size(), english.size()) << file;
        for (std::size_t i = 0; i < german.size(); ++i) {
            const std::set<std::string> words = wordsOf(german[i]);
            if (words.empty() || sameInBoth.contains(german[i]) || german[i].find("://") != std::string::npos)
                continue;
            const std::set<std::string> englishWords = wordsOf(english[i]);
            bool allEnglish = true;
            for (const std::string& word : words) allEnglish = allEnglish && englishWords.contains(word);
            EXPECT_FALSE(allEnglish) << file << ".de, line " << i + 1 << ": \"" << german[i] << "\"";
        }
    }
}

// A start where no language was chosen shows the built-in texts: they are the German file's.
TEST(ShippedTexts, TheBuiltInMessagesAreTheGermanFile) {
    EXPECT_EQ(MessageTable::defaults(), shippedLines("meldungen.txt.de"));
}

// Every place the core writes a decimal number or an amount takes the language's way of writing it.
TEST(ShippedTexts, NumbersAndMoneyFollowTheLanguage) {
    MessageTable english;
    english.replace(withDefaultsAfter(shippedLines("meldungen.txt.en")));
    const MessageTable german;
    struct Case {
        const char* language;
        const MessageTable& messages;
        char separator;
        const char* money;      // 6,00
        const char* count;      // an expected count of 0,19
        const char* sum;        // the winnings sheet's first row and total with the average quotes
        const char* total;
        const char* typed;      // a quote as the user types it, and its sum
        const char* typedSum;
        const char* otherForm;  // the same quote in the other language's form: no number here
        const char* downloaded;  // the server's "1.234,50 EUR", as the quote field shows it
        const char* stake;
    };
    const Case cases[] = {
        {"German", german, ',', "6,00\u00A0€", "0,19", "8,00", "23,00", "1234,5", "1234,50", "1234.5", "1234,50",
         "Spieleinsatz: 12345678 EUR"},
        {"English", english, '.', "€6.00", "0.19", "8.00", "23.00", "1234.5", "1234.50", "1234,5", "1234.50",
         "Stakes: €12345678"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        setCurrentMessages(&c.messages);
        EXPECT_EQ(decimalSeparator(c.messages), c.separator);
        EXPECT_EQ(moneyText(c.messages, 600), c.money);
        EXPECT_EQ(chance::countText(c.messages, 0.19), c.count);

        Klassenzaehler counts;
        Trefferbild twoAndOne;
        twoAndOne.mainHits = 2;
        twoAndOne.euro1 = true;
        Trefferbild three;
        three.mainHits = 3;
        counts.add(twoAndOne);
        counts.add(three);
        WinningsSheet sheet = openWinningsSheet(counts, dayNumber(2014, 10, 10));
        EXPECT_EQ(sheet.sums[0], c.sum);
        EXPECT_EQ(sheet.total, c.total);
        sheet.quotes[0] = c.typed;
        EXPECT_FALSE(recompute(sheet));
        EXPECT_EQ(sheet.sums[0], c.typedSum);
        sheet.quotes[0] = c.otherForm;
        EXPECT_TRUE(recompute(sheet));

        std::string body = "Quoten,10.10.2014;12.345.678,00;";
        for (int quote = 1; quote <= 12; ++quote) body += "1.234,50 EUR;";
        const QuoteDownloadSteps steps = readQuoteAnswer({true, 200, "OK", "HTTP/1.1 200 OK", body}, dayNumber(2014, 10, 10));
        ASSERT_TRUE(steps.response);
        EXPECT_EQ(steps.response->quoteByClass[0], c.downloaded);
        EXPECT_EQ(stakeCaption(steps.response->stake), c.stake);
    }
    setCurrentMessages(nullptr);
}

}  // namespace
}  // namespace tombolix
