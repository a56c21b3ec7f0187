// The pictures of one library: a folder of files, and the resource script that lists them.
#pragma once

#include "artwork/image_files.h"

#include <filesystem>

namespace kt::artwork {

/// Throws when a file cannot be written.
class Gallery {
public:
    explicit Gallery(std::filesystem::path folder);

    /// `draw` gets a clear canvas of 32 x 32.
    void Icon(int id, const std::function<void(Canvas&)>& draw);
    void Cursor(int id, const Canvas& canvas, Point hotSpot);
    void Bitmap(int id, const Canvas& canvas, const BitmapStyle& style);

    /// The script lies beside the folder and has its name.
    void WriteScript() const;

private:
    void Add(int id, const std::string& type, const std::string& extension, const std::string& contents);

    std::filesystem::path folder_;
    std::string script_;
};

// Each topic has a file of its own.
void DrawLayoutIcons(Gallery& gallery);
void DrawFinishingIcons(Gallery& gallery);
void DrawJobIcons(Gallery& gallery);
void DrawQualityIcons(Gallery& gallery);
void DrawDialogPictures(Gallery& gallery);
void DrawPreviewPieces(Gallery& gallery);
void DrawDeviceLayers(Gallery& gallery);

} // namespace kt::artwork
