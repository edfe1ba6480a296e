// Whole files read and saved through the file system in use (files/file_system.h).
//
// A save is all or nothing wherever that changes nothing else about the file: the bytes go to a
// temporary file in the target's directory, which replaces the target only once it is completely
// written and flushed to disk; the directory is flushed after the rename, so that the new name
// survives a crash. In place of an old file, the temporary file allows no one but its owner to
// read it until it holds the whole content, then takes the old file's owner, group, extended
// attributes (its access ACL and DOS attributes among them, byte for byte) and permission bits;
// a new file is made with the permissions any new file gets. A save that fails at any step leaves
// the old file as it was and removes the temporary file. A save killed on the way may leave its
// temporary file behind (".velkor-save-" and a number); no save removes one, as it cannot tell it
// from the temporary file of a save under way in another process.
// Where that replacement would change the file or cannot be made, the save writes the file in
// place, as the platform's own save does:
// - the file has other hard links (a new file would part them);
// - the folder refuses the temporary file or the rename (a writable file in a read-only folder);
// - the temporary file cannot be given the old file's owner and group (a file of another user) or
//   one of its extended attributes.
// In place, disk room for the bytes is reserved first, so that a full disk refuses the save with
// the file untouched; a write failing after that leaves the file part written.
// A symbolic link keeps pointing at what it names: the save goes to the file at the end of the
// links and creates it when it is missing (in a folder that exists); a loop of links is refused.
#pragma once

#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velkor {

// Runs work and tells whether it ran to its end: false when memory ran out on the way (an
// allocation refused, or a length past what a string can hold). The loads take that as a file too
// large to load, which loads as nothing, as one that cannot be read.
template <typename Work>
bool RunWithinMemory(Work&& work)
{
    try {
        work();
        return true;
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    return false;
}

// Reads the ordinary file at path in pieces of up to 64 KiB: begin(length) once with the length
// the file system gives, then take(piece) for each piece in order, so that the caller holds what
// it makes of the file, not the file's bytes as well. False when the file is missing, unreadable
// or not an ordinary file (a directory, a pipe). What begin and take throw passes through.
bool ReadFilePieces(const std::string& path, const std::function<void(size_t)>& begin,
                    const std::function<void(std::string_view)>& take);

// The bytes of the ordinary file at path; nothing when it is missing, unreadable, not an ordinary
// file, or too large to be held in memory.
std::optional<std::string> ReadWholeFile(const std::string& path);

// True when nothing at all is at path (as opposed to a file that cannot be read).
bool NothingAt(const std::string& path);

// Makes bytes the whole content of the file at path; false when the save failed (in place, the
// file may then be part written), or when the directory could not be flushed after the rename
// (the new content is then in place but may not survive a crash). A target that the caller may not
// write (no write permission, or the read-only attribute) or that is not an ordinary file is left
// alone.
bool SaveWholeFile(const std::string& path, std::string_view bytes);

}  // namespace velkor
