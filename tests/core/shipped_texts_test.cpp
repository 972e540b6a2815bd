// The shipped language files as a user meets them: the German ones German throughout, and the built-in
// texts those of the German message file.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/base/text_codec.h"
#include "core/settings/message_table.h"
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

}  // namespace
}  // namespace tombolix
