// Every game file is read through this service: loose files relative to the working
// directory, or the members of one WAD data archive, named the same way in both cases
// ("gfx/salmonsky-tile.bmp", "sfx/laser.wav").
#pragma once

#include "engine/ListItem.h"
#include "engine/Object.h"
#include "engine/ObjectList.h"
#include "platform/File.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

// One member of the archive, as its directory record gives it.
class WadEntry final : public ListItem {
public:
    ~WadEntry() override = default;
    void update() override {}

    std::string name;  // unscrambled, up to its NUL; compared byte for byte
    int32_t offset = 0;
    int32_t size = 0;
};

class FileManager final : public Object {
public:
    FileManager();
    ~FileManager() override;

    FileManager(const FileManager&) = delete;
    FileManager& operator=(const FileManager&) = delete;

    // Switches to the archive of that name, reading and checking its directory (and the
    // whole file with bWadInMemory); a damaged or missing archive is fatal. An empty name
    // switches back to loose files and keeps the directory.
    void useWad(const std::string& name);

    // Whether open() would find the file. Never fails.
    bool exists(const std::string& name);

    // The file, positioned at its first byte; `size` (when not null) receives its length.
    // For an archive member the object's own length is the whole archive's: read no more
    // than `size` bytes. A missing or unopenable file is fatal.
    std::unique_ptr<platform::File> open(const std::string& name, uint32_t* size);
    // Where open() reads now: from the disk (true) or from the archive.
    bool readsFromDisk() const { return !bUsingWad || bForceDisk; }
    // open() from the disk or from the archive, whatever the current mode, so that a file
    // can be read again from where it was first read.
    std::unique_ptr<platform::File> openFrom(const std::string& name, uint32_t* size, bool fromDisk);

    bool existsOnDisk(const std::string& name);
    bool existsInWad(const std::string& name);
    WadEntry* findWadEntry(const std::string& name);
    void verifyFileDisk(const std::string& name);
    void verifyFileWad(const std::string& name);
    std::unique_ptr<platform::File> openDisk(const std::string& name, uint32_t* size);
    std::unique_ptr<platform::File> openWad(const std::string& name, uint32_t* size);

    std::string wadName;
    bool bUsingWad = false;
    ObjectList wadEntries;
    uint8_t* wadData = nullptr;  // the whole archive with bWadInMemory; owned
    uint32_t wadSize = 0;
    bool bWadInMemory = false;
    bool bForceDisk = false;

    // The archive, open from useWad on: every member opened reads it where it lies.
    std::unique_ptr<platform::File> wadFile;
    // The first directory entry of each name.
    std::unordered_map<std::string, WadEntry*> wadIndex;
};
