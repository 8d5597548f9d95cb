#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ringlets {

/// What one save of a character is about to do to the folder: the files that it makes and those of
/// the entry that it pushes out. The record is on disk while the save is under way, so that a save
/// that the process did not live to end is ended by the next start, and no file is left behind that
/// the gallery does not list. All names are relative to the data folder.
struct SaveIntent {
    std::string index;                   // the index file: only the gallery's own is trusted from disk
    std::string entry;                   // the recorded name of the character being saved
    std::vector<std::string> creates;    // its data file and photo
    std::vector<std::string> removes;    // the files of the entry that the save pushes out
    std::vector<std::string> leftovers;  // files that earlier saves could not remove: removed either way

    /// Writes the record and syncs it, before the save's first file. The record of an earlier save that is
    /// still on disk is ended first, and what that could not remove is carried over.
    bool Begin();
    /// Once the save has written its index or given up: removes what it pushed out when the index lists
    /// the entry, what it made otherwise, and the leftovers, never a file that the index lists; then the
    /// record, unless a removal failed.
    void End() const;

    /// At start, before anything reads the index: ends a save that was stopped.
    static void EndStoppedSave();

private:
    static std::optional<SaveIntent> Read();
    bool IsValid() const;
    /// Removes what `End` removes, and answers the files that are still there. A name that is not a
    /// regular file is neither removed nor answered.
    std::vector<std::string> Tidy() const;
};

}  // namespace ringlets
