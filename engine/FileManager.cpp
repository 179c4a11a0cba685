/*
 * Finds and opens files either loose on the disk or inside one archive. useWad() checks the
 * archive's directory and builds a list that owns the entries and an index by name that points
 * into it. Opening a member then looks the name up, takes a file object over the archive (from
 * memory or from the disk) and moves it to the member's offset. Two flags, bUsingWad and
 * bForceDisk, choose the source for exists() and open(), while openFrom() lets the caller choose.
 * Failures to open end in a fatal report, so callers receive a usable file.
 */
#include "engine/FileManager.h"

#include "engine/Config.h"
#include "engine/ErrorManager.h"
#include "engine/Vyn.h"
#include "engine/WadDirectory.h"
#include "platform/Files.h"

#include <vector>

FileManager::FileManager()
{
    VYN_LOG("Starting...");
    bWadInMemory = config::readYesNo("FileManager", "bWadInMemory", false);
    VYN_LOG("Started.");
}

FileManager::~FileManager()
{
    // The index holds bare pointers to the entries, so it is emptied before they are deleted.
    wadIndex.clear();
    delete[] wadData;
    wadData = nullptr;
    wadEntries.children.deleteAll();
}

void FileManager::useWad(const std::string& name)
{
    wadName = name;
    // The entries and the opened archive stay, so openFrom() with fromDisk false can still find
    // members after the switch back.
    if (wadName.empty()) {
        bUsingWad = false;
        return;
    }
    wadEntries.children.deleteAll();
    wadIndex.clear();
    wadFile.reset();

    // The directory is checked whole before any entry exists, so a damaged archive
    // leaves nothing half-built and hands no garbage on as a member's bytes.
    std::unique_ptr<platform::File> archive = openDisk(wadName, nullptr);
    // Holds archive by reference, so it must be used before archive is moved or reset below. A
    // failed seek or a short read gives false.
    const wad::ArchiveReader read = [&archive](uint64_t position, uint8_t* dest, size_t size) {
        return archive->seek(static_cast<int64_t>(position), platform::File::SeekFrom::begin) &&
               archive->read(dest, size) == size;
    };
    std::vector<wad::DirectoryRecord> records;
    const std::string damage = wad::readDirectory(archive->getLength(), read, records);
    // An empty text means the directory was found whole.
    if (!damage.empty()) {
        VYN_FATAL("Archive '%s' is damaged: %s.", wadName.c_str(), damage.c_str());
    }
    for (wad::DirectoryRecord& record : records) {
        auto* entry = new WadEntry;
        entry->name = std::move(record.name);
        entry->offset = record.offset;
        entry->size = record.size;
        // The list takes ownership; the index below only refers to the entry.
        wadEntries.children.append(entry);
        // emplace() leaves an existing key alone, so of two records with the same name the first
        // is the one found, though both are in the list.
        wadIndex.emplace(entry->name, entry);
        if (!vyn->bRelease) {
            VYN_LOG("WAD contents: %s (%d bytes)", entry->name.c_str(), entry->size);
        }
    }
    bUsingWad = true;

    if (!bWadInMemory) {
        wadFile = std::move(archive);
        return;
    }
    // Opening again starts the copy at the first byte, since the directory check has moved the old
    // file's position.
    archive.reset();
    uint32_t length = 0;
    archive = openDisk(wadName, &length);
    VYN_LOG("Loading WAD data into memory (%d bytes).", static_cast<int>(length));
    delete[] wadData;
    wadData = nullptr;
    wadSize = 0;
    auto* bytes = new uint8_t[length];
    // The directory was checked against the file as it was a moment ago; the copy must
    // still be that file whole.
    if (archive->getLength() != length || archive->read(bytes, length) != length) {
        delete[] bytes;
        VYN_FATAL("Archive '%s' could not be read whole.", wadName.c_str());
    }
    for (ListItem* item = wadEntries.children.pHead; item != nullptr; item = item->pNext) {
        const auto* entry = static_cast<const WadEntry*>(item);
        // Widened before adding, because two int32_t values can pass that type's range: 2000000000
        // + 2000000000 is 4000000000.
        if (static_cast<uint64_t>(entry->offset) + static_cast<uint64_t>(entry->size) > length) {
            delete[] bytes;
            VYN_FATAL("Archive '%s' is damaged: it changed while it was being read.", wadName.c_str());
        }
    }
    // Set only after every check has passed, so openWad() cannot be given a partial copy.
    wadData = bytes;
    wadSize = length;
}

bool FileManager::exists(const std::string& name)
{
    // The same choice as readsFromDisk(), so exists() and open() look in the same place.
    if (bUsingWad && !bForceDisk) {
        return existsInWad(name);
    }
    return existsOnDisk(name);
}

std::unique_ptr<platform::File> FileManager::open(const std::string& name, uint32_t* size)
{
    return openFrom(name, size, readsFromDisk());
}

std::unique_ptr<platform::File> FileManager::openFrom(const std::string& name, uint32_t* size, bool fromDisk)
{
    return fromDisk ? openDisk(name, size) : openWad(name, size);
}

bool FileManager::existsOnDisk(const std::string& name)
{
    return platform::fileExists(name);
}

bool FileManager::existsInWad(const std::string& name)
{
    return findWadEntry(name) != nullptr;
}

WadEntry* FileManager::findWadEntry(const std::string& name)
{
    const auto found = wadIndex.find(name);
    return found != wadIndex.end() ? found->second : nullptr;
}

void FileManager::verifyFileDisk(const std::string& name)
{
    if (!existsOnDisk(name)) {
        VYN_FATAL("File '%s' does not exist.", name.c_str());
    }
}

void FileManager::verifyFileWad(const std::string& name)
{
    if (!existsInWad(name)) {
        VYN_FATAL("File '%s' does not exist.", name.c_str());
    }
}

std::unique_ptr<platform::File> FileManager::openDisk(const std::string& name, uint32_t* size)
{
    verifyFileDisk(name);
    std::string reason;
    std::unique_ptr<platform::File> file = platform::openDiskFile(name, reason);
    if (!file) {
        // The text is passed through "%s" because the name or the reason may hold a percent sign.
        // VYN_FATAL does not return, so file is not null below.
        VYN_FATAL("%s", ("Cannot open '" + name + "': " + reason + ".").c_str());
    }
    if (size != nullptr) {
        *size = static_cast<uint32_t>(file->getLength());
    }
    return file;
}

std::unique_ptr<platform::File> FileManager::openWad(const std::string& name, uint32_t* size)
{
    // Ends the process for an unknown name, which is why entry is used below without a null test.
    verifyFileWad(name);
    const WadEntry* entry = findWadEntry(name);
    std::unique_ptr<platform::File> file;
    // Until a copy has been loaded wadData is null, and the archive file serves instead.
    if (bWadInMemory && wadData != nullptr) {
        file = platform::openMemoryFile(wadData, wadSize);
    } else {
        // An archive deleted since is looked for again, as if every member opened it afresh.
        if (!wadFile || wadFile->removed()) {
            wadFile = openDisk(wadName, nullptr);
        }
        // The caller gets an object of its own, and wadFile stays here for the next member.
        file = wadFile->reopen();
    }
    if (size != nullptr) {
        *size = static_cast<uint32_t>(entry->size);
    }
    // Entry offsets count from the start of the archive, and both kinds of file object span all of
    // it.
    file->seek(entry->offset, platform::File::SeekFrom::begin);
    return file;
}
