#include "engine/FileBuffer.h"

#include "engine/ErrorManager.h"
#include "engine/FileManager.h"
#include "engine/Vyn.h"

FileBuffer::FileBuffer(const std::string& name) : FileBuffer(name, vyn->pFileManager->readsFromDisk())
{
}

FileBuffer::FileBuffer(const std::string& name, bool fromDisk)
{
    std::unique_ptr<platform::File> file = vyn->pFileManager->openFrom(name, &size, fromDisk);
    data = new uint8_t[size];
    readWhole(*file, data, size, name);
}

void FileBuffer::readWhole(platform::File& file, void* dest, uint32_t size, const std::string& name)
{
    // A file that shrank after it was measured (or an archive changed under a member)
    // must not hand on bytes that were never read.
    if (file.read(dest, size) != size) {
        VYN_FATAL("File '%s' could not be read whole.", name.c_str());
    }
}

FileBuffer::~FileBuffer()
{
    delete[] data;
}
