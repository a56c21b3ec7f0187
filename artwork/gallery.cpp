/*
 * Encodes pictures into files named after their ids and collects a script line for each. Icon,
 * Cursor and Bitmap all end in Add, which writes the picture at once but keeps its line in memory,
 * so WriteScript has to come after the last picture.
 */
#include "artwork/gallery.h"

#include <fstream>

namespace kt::artwork {
namespace {

constexpr int kIconSize = 32;

void WriteFile(const std::filesystem::path& path, const std::string& contents)
{
    std::ofstream file(path, std::ios::binary);
    // The flush brings out write errors before the check. Left to the destructor, they would go
    // unnoticed.
    file << contents << std::flush;
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

} // namespace

Gallery::Gallery(std::filesystem::path folder) : folder_(std::move(folder))
{
    std::filesystem::create_directories(folder_);
}

void Gallery::Icon(int id, const std::function<void(Canvas&)>& draw)
{
    Canvas canvas(kIconSize, kIconSize);
    draw(canvas);
    Add(id, "ICON", ".ico", IconFile(canvas));
}

void Gallery::Cursor(int id, const Canvas& canvas, Point hotSpot)
{
    Add(id, "CURSOR", ".cur", IconFile(canvas, hotSpot));
}

void Gallery::Bitmap(int id, const Canvas& canvas, const BitmapStyle& style)
{
    Add(id, "BITMAP", ".bmp", BitmapFile(canvas, style));
}

void Gallery::WriteScript() const
{
    WriteFile(folder_.string() + ".rc", script_);
}

void Gallery::Add(int id, const std::string& type, const std::string& extension, const std::string& contents)
{
    const std::filesystem::path path = folder_ / (std::to_string(id) + extension);
    WriteFile(path, contents);
    script_ += std::to_string(id) + " " + type + " \"" + path.string() + "\"\n";
}

} // namespace kt::artwork
