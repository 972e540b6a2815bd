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

// A tip file taken into the list view's tip list: its lines with every comma turned into a tab, so that
// slate-form lines ("3,12,25,40,49,2,5") read as list lines and list-form lines stay as they are.
// Throws std::runtime_error when the file cannot be read.
std::vector<std::string> loadTipListFile(const std::filesystem::path& file);
// The same for lines already read.
std::vector<std::string> listLinesFromTipFile(std::vector<std::string> lines);

// The tip list kept at close: the same lines as "gewinnzahlen.txt" and "gewinnzahlen.vlt" in the program
// folder, under the folder's lock, as a pair: the lines first go whole into "gewinnzahlen.neu", then each
// file is replaced atomically, then the pending file goes. A save killed midway is finished by
// finishTipListSave, so the two files never disagree for good. Throws std::runtime_error; when the first
// file could not be replaced, both stay as they were.
inline constexpr const char* kTipListTextFile = "gewinnzahlen.txt";
inline constexpr const char* kTipListTipFile = "gewinnzahlen.vlt";
inline constexpr const char* kTipListPendingFile = "gewinnzahlen.neu";
void saveTipList(const std::filesystem::path& folder, const std::vector<std::string>& lines);
// Completes a save of the pair that was killed midway (a pending file is left), under the folder's lock.
// Runs before the kept list is read. False when there was nothing to finish. Throws std::runtime_error
// (FolderLockError included) when the pair cannot be written; the pending file then stays.
bool finishTipListSave(const std::filesystem::path& folder);
// Only "gewinnzahlen.txt", for the user to edit it.
void saveTipListText(const std::filesystem::path& folder, const std::vector<std::string>& lines);

}  // namespace tombolix
