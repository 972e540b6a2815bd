#pragma once
// Tip files (".vlt") in slate form: one line per filled row, the seven field texts joined by commas.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace tombolix {

using SlateFieldTexts = std::array<std::array<std::string, 7>, 12>;

// The lines a slate is saved as: rows whose first main-number field is not empty, in row order.
std::vector<std::string> slateTipFileLines(const SlateFieldTexts& slate);

// Splits one line into the seven fields, commas from the left; a line that runs out of commas leaves the
// remaining fields empty and puts what is left into the last one. The texts are not normalised.
std::array<std::string, 7> splitTipLine(const std::string& line);

// Loads a tip file into all twelve rows (past the end of the file a row gets empty fields); every text
// passes through the field normalisation (main numbers 1…50, Euro numbers 1…euroMax).
// Throws std::runtime_error when the file cannot be read.
SlateFieldTexts loadSlateTipFile(const std::filesystem::path& file, int euroMax);
// The same rules for lines already read.
SlateFieldTexts slateFromTipLines(const std::vector<std::string>& lines, int euroMax);

// The tip list kept at close: the same lines as "gewinnzahlen.txt" and "gewinnzahlen.vlt" in the program
// folder, each replaced atomically, both under the folder's lock. Throws std::runtime_error.
inline constexpr const char* kTipListTextFile = "gewinnzahlen.txt";
inline constexpr const char* kTipListTipFile = "gewinnzahlen.vlt";
void saveTipList(const std::filesystem::path& folder, const std::vector<std::string>& lines);
// Only "gewinnzahlen.txt", for the user to edit it.
void saveTipListText(const std::filesystem::path& folder, const std::vector<std::string>& lines);

}  // namespace tombolix
