#pragma once
// The settings store: named integers, booleans, texts and 8-byte floats, one store per user.
// Reading a value stored with another type fails, as the start-up's guarded groups expect.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "core/base/atomic_file.h"

namespace tombolix {

enum class ReadStatus { Ok, Absent, WrongType };

template <class T>
struct SettingRead {
    ReadStatus status = ReadStatus::Absent;
    T value{};
    bool ok() const { return status == ReadStatus::Ok; }
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // Integers and booleans share one 32-bit integer kind: either reads the other (non-zero is true).
    virtual SettingRead<std::int32_t> readInt(const std::string& name) const = 0;
    virtual SettingRead<bool> readBool(const std::string& name) const = 0;
    virtual SettingRead<std::string> readText(const std::string& name) const = 0;
    virtual SettingRead<double> readFloat(const std::string& name) const = 0;

    virtual void writeInt(const std::string& name, std::int32_t value) = 0;
    virtual void writeBool(const std::string& name, bool value) = 0;
    virtual void writeText(const std::string& name, const std::string& value) = 0;
    virtual void writeFloat(const std::string& name, double value) = 0;

    // Makes the written values durable. False when that failed; the previous state then stays whole.
    virtual bool save() = 0;
    // Why the last save() could not write, for the user; empty when it wrote, or wrote nothing on purpose.
    virtual std::string saveError() const { return {}; }
};

// A store held in memory; the file store below adds loading and atomic saving.
class MemorySettingsStore : public SettingsStore {
public:
    enum class Kind { Int, Bool, Text, Float, Unreadable };
    struct Value {
        Kind kind = Kind::Unreadable;
        std::int32_t integer = 0;
        std::string text;
        double number = 0;
    };

    SettingRead<std::int32_t> readInt(const std::string& name) const override;
    SettingRead<bool> readBool(const std::string& name) const override;
    SettingRead<std::string> readText(const std::string& name) const override;
    SettingRead<double> readFloat(const std::string& name) const override;

    void writeInt(const std::string& name, std::int32_t value) override;
    void writeBool(const std::string& name, bool value) override;
    void writeText(const std::string& name, const std::string& value) override;
    void writeFloat(const std::string& name, double value) override;
    bool save() override { return true; }

    bool contains(const std::string& name) const { return values_.count(name) != 0; }
    const std::map<std::string, Value>& values() const { return values_; }

protected:
    std::map<std::string, Value> values_;
};

// A text file of typed lines "<kind> <name>=<value>" in the user's configuration folder.
// A line whose value cannot be parsed keeps its name, reads as a failed read of any type and is written
// back unchanged until the program stores a value of that name.
class FileSettingsStore : public MemorySettingsStore {
public:
    // Loads the file when it exists; a missing file is an empty store. A file that exists but cannot be
    // read (no permission, a folder, a FIFO, over kMaxTextFileBytes) leaves the store empty, sets
    // loadError() and is never written over.
    explicit FileSettingsStore(std::filesystem::path file);
    // An empty store of no file, filled from a file's content (as the constructor reads it).
    static FileSettingsStore fromContent(std::string_view content);

    // Why the existing file could not be read; empty when it was read or did not exist.
    const std::string& loadError() const { return loadError_; }

    // $XDG_CONFIG_HOME/Tombolix/Tombolix.conf, or ~/.config/Tombolix/Tombolix.conf.
    static std::filesystem::path defaultPath();

    const std::filesystem::path& path() const { return file_; }
    // Writes a complete new file beside the old one, flushes it and renames it over the old one
    // (following a link, keeping the permissions). False, writing nothing, after a load error.
    bool save() override;
    std::string saveError() const override { return saveError_; }

    // The file's content for the values held, exactly as save() writes it.
    std::string serialize() const;

    // Replaces the rename step of save(), so tests can make it fail.
    void setRenameFunction(RenameFunction rename) { rename_ = std::move(rename); }

private:
    FileSettingsStore() = default;
    void parse(std::string_view content);

    std::filesystem::path file_;
    std::string loadError_;
    std::string saveError_;
    RenameFunction rename_;
};

}  // namespace tombolix
