/*
 * Keeps named values as a map from name to a kind-tagged Value, and reads check that tag: a
 * missing name is Absent, another kind (including Unreadable) is WrongType, while Int and Bool
 * share the integer and read each other. FileSettingsStore loads through parse, which splits each
 * "<kind> <name>=<value>" line and turns the value into a Value with parseValue. A line whose kind
 * or value fails keeps its whole raw text as an Unreadable entry. serialize writes a header, then
 * one line per entry in name order, with escape undoing unescape for texts. save refuses once
 * loading failed, and otherwise replaces the file atomically.
 */
#include "core/settings/settings_store.h"

#include <charconv>
#include <cstdlib>

#include "core/base/atomic_file.h"
#include "core/base/file_access.h"

namespace tombolix {

namespace {

using Kind = MemorySettingsStore::Kind;

// The same four words that parseValue accepts, so a written line reads back with its kind;
// Unreadable entries never reach this, because serialize writes their raw line instead.
const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Int: return "int";
        case Kind::Bool: return "bool";
        case Kind::Text: return "text";
        case Kind::Float: return "float";
        case Kind::Unreadable: break;
    }
    return "?";
}

// Only backslash, LF and CR change, which keeps a text value on one line: a value holding a line
// break is written as backslash plus "n", and "C:\x" becomes "C:\\x".
std::string escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

// The inverse of escape: a lone backslash at the end, or any other escape such as "\t", fails so
// the line stays Unreadable and is never read as a changed text.
bool unescape(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) return false;
        switch (text[i]) {
            case '\\': out += '\\'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return false;
        }
    }
    return true;
}

// from_chars must consume the whole text, so "12 ", "12abc" or a leading "+" fail, and a value
// beyond the range of T fails with result_out_of_range.
template <class T>
bool parseNumber(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// v.kind stays Unreadable, its default, for an unknown kind word or a value that fails; "bool X=2"
// is kept as the integer 2 and reads as true.
MemorySettingsStore::Value parseValue(std::string_view kind, std::string_view raw) {
    MemorySettingsStore::Value v;
    if (kind == "int" || kind == "bool") {
        if (parseNumber(raw, v.integer)) v.kind = kind == "int" ? Kind::Int : Kind::Bool;
    } else if (kind == "text") {
        if (unescape(raw, v.text)) v.kind = Kind::Text;
    } else if (kind == "float") {
        if (parseNumber(raw, v.number)) v.kind = Kind::Float;
    }
    return v;
}

}  // namespace

SettingRead<std::int32_t> MemorySettingsStore::readInt(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return {};
    const Value& v = it->second;
    if (v.kind != Kind::Int && v.kind != Kind::Bool) return {ReadStatus::WrongType, 0};
    return {ReadStatus::Ok, v.integer};
}

// The status passes through unchanged, and the value is true only for an Ok read that is not zero.
SettingRead<bool> MemorySettingsStore::readBool(const std::string& name) const {
    const auto read = readInt(name);
    return {read.status, read.ok() && read.value != 0};
}

SettingRead<std::string> MemorySettingsStore::readText(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return {};
    if (it->second.kind != Kind::Text) return {ReadStatus::WrongType, {}};
    return {ReadStatus::Ok, it->second.text};
}

SettingRead<double> MemorySettingsStore::readFloat(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return {};
    if (it->second.kind != Kind::Float) return {ReadStatus::WrongType, 0};
    return {ReadStatus::Ok, it->second.number};
}

void MemorySettingsStore::writeInt(const std::string& name, std::int32_t value) {
    // Assigning replaces any entry of the name, an Unreadable one included, whose raw line then
    // leaves the file at the next save.
    values_[name] = Value{Kind::Int, value, {}, 0};
}

void MemorySettingsStore::writeBool(const std::string& name, bool value) {
    values_[name] = Value{Kind::Bool, value ? 1 : 0, {}, 0};
}

void MemorySettingsStore::writeText(const std::string& name, const std::string& value) {
    values_[name] = Value{Kind::Text, 0, value, 0};
}

void MemorySettingsStore::writeFloat(const std::string& name, double value) {
    values_[name] = Value{Kind::Float, 0, {}, value};
}

// symlink_status does not follow a link, so only a truly absent path counts as a first start; a
// dangling link or a status error goes on to the read, whose FileAccessError becomes loadError_.
FileSettingsStore::FileSettingsStore(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(file_, ec);
    if (status.type() == std::filesystem::file_type::not_found) return;  // a first start
    try {
        parse(readRegularFile(file_));
    } catch (const FileAccessError& e) {
        loadError_ = e.what();
    }
}

FileSettingsStore FileSettingsStore::fromContent(std::string_view content) {
    FileSettingsStore store;
    store.parse(content);
    return store;
}

// An empty variable counts as unset; with neither variable, the folder sits in the current working
// directory.
std::filesystem::path FileSettingsStore::defaultPath() {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".config";
    } else {
        base = std::filesystem::current_path();
    }
    return base / "Tombolix" / "Tombolix.conf";
}

void FileSettingsStore::parse(std::string_view content) {
    std::size_t from = 0;
    // A last line without a newline is still read, and from = end + 1 then passes the size and
    // ends the loop.
    while (from < content.size()) {
        std::size_t end = content.find('\n', from);
        if (end == std::string_view::npos) end = content.size();
        std::string line(content.substr(from, end - from));
        from = end + 1;
        // Every CR before the line end belongs to the line end (text values escape theirs), so a line
        // written back as it stands reads the same again.
        while (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        // The kind runs up to the first blank, and the name runs from there to the first "=" after
        // it, so "text URLEdit=a=b" gives the name URLEdit and the value "a=b". A line with no
        // blank, no "=" or an empty name is dropped and is not written back.
        const auto blank = line.find(' ');
        const auto equals = line.find('=', blank == std::string::npos ? 0 : blank);
        if (blank == std::string::npos || equals == std::string::npos || equals == blank + 1) continue;
        const std::string name = line.substr(blank + 1, equals - blank - 1);
        Value value = parseValue(std::string_view(line).substr(0, blank), std::string_view(line).substr(equals + 1));
        if (value.kind == Kind::Unreadable) value.text = line;  // written back as it stands
        // A name that appears twice keeps the value of its last line.
        values_[name] = std::move(value);
    }
}

// Comments and dropped lines are lost, and the entries come out sorted by name rather than in file
// order.
std::string FileSettingsStore::serialize() const {
    std::string out = "# Tombolix settings: <kind> <name>=<value>\n";
    for (const auto& [name, v] : values_) {
        std::string value;
        switch (v.kind) {
            case Kind::Int:
            case Kind::Bool: value = std::to_string(v.integer); break;
            case Kind::Text: value = escape(v.text); break;
            case Kind::Float: {
                char buffer[64];
                // Without a precision, to_chars writes the shortest text that reads back to the
                // same double.
                auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v.number);
                value.assign(buffer, ec == std::errc() ? end : buffer);
                break;
            }
            case Kind::Unreadable:
                // Not ours to judge: a later or earlier version may read it.
                out += v.text;
                out += '\n';
                continue;
        }
        out += kindName(v.kind);
        out += ' ';
        out += name;
        out += '=';
        out += value;
        out += '\n';
    }
    return out;
}

bool FileSettingsStore::save() {
    // Cleared first, so a save refused for a load error returns false with an empty saveError(),
    // which is the "wrote nothing on purpose" case.
    saveError_.clear();
    // Defaults written over a file that could not be read would lose every stored value.
    if (!loadError_.empty()) return false;
    std::error_code ec;
    // The error of create_directories is not checked; the atomic write that follows reports its
    // own reason into saveError_.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    return replaceFileAtomically(file_, serialize(), &saveError_, {}, rename_);
}

}  // namespace tombolix
