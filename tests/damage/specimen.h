// A good example of each kind of file that the driver reads, together with the reader of that kind.
#pragma once

#include "common/system/files.h"

#include <doctest.h>

#include <memory>

namespace kt::test {

class Specimen : Pinned {
public:
    virtual ~Specimen() = default;

    /// Has the driver read `file` and use what it got. Answers whether it took the file for one of its kind.
    virtual bool Read(ByteSpan file) = 0;

    Bytes good;
    /// Where the file's headers and tables begin. Damage is thickest just behind these places.
    std::vector<size_t> landmarks = {0};
};

/// Writes in place, which is much quicker than the driver's careful way.
inline void PutFile(const std::wstring& path, ByteSpan contents)
{
    REQUIRE(WriteAll(OpenForWriting(path, CREATE_ALWAYS).get(), contents));
}

// What is installed with the driver, or comes with a document.
std::unique_ptr<Specimen> DataFileForAnswers();
std::unique_ptr<Specimen> DataFileForSettings();
std::unique_ptr<Specimen> ResourceCache();
std::unique_ptr<Specimen> TrueTypeFont();

// What the user has saved.
std::unique_ptr<Specimen> UserPapers();
std::unique_ptr<Specimen> Presets();
std::unique_ptr<Specimen> Watermarks();
std::unique_ptr<Specimen> OverlayPage();
std::unique_ptr<Specimen> FontSubstitutions();
std::unique_ptr<Specimen> StoredDevmode();

// The files of a recorded job.
std::unique_ptr<Specimen> JobIndex();
std::unique_ptr<Specimen> JobFontTable();
std::unique_ptr<Specimen> ShadowCopy();
std::unique_ptr<Specimen> SpoolCopy();

} // namespace kt::test
