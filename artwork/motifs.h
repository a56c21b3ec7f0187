// The colours and the few things that all pictures are made of.
#pragma once

#include "artwork/image_files.h"

#include <string_view>

namespace kt::artwork {

inline constexpr Color kWhite = Rgb(0xFFFFFF);
inline constexpr Color kMist = Rgb(0xF3F6FA);
inline constexpr Color kStage = Rgb(0xDDE5EF); ///< What sheets and printers are shown against.
inline constexpr Color kSilver = Rgb(0xB4BFCD);
inline constexpr Color kSlate = Rgb(0x66758A);
inline constexpr Color kInk = Rgb(0x27313F);
inline constexpr Color kBlue = Rgb(0x2F74D0);
inline constexpr Color kSky = Rgb(0xB5D8F7);
inline constexpr Color kGreen = Rgb(0x3C9D5B);
inline constexpr Color kCyan = Rgb(0x1BA3DD);
inline constexpr Color kMagenta = Rgb(0xE0407F);
inline constexpr Color kYellow = Rgb(0xFBC02D);
inline constexpr Color kOrange = Rgb(0xE8601C); ///< For what a setting does: arrows, holes and marks.

/// For the bitmaps of the resource library, by what they are drawn on.
inline constexpr Color kKey = Rgb(0xFF00FF);
inline constexpr BitmapStyle kOnPaper = {kKey, kWhite};
inline constexpr BitmapStyle kOnDialog = {kKey, kMist};

/// Where a single sheet lies in an icon.
inline constexpr Box kPortrait = {5, 1, 22, 30};
inline constexpr Box kLandscape = kPortrait.Turned();

/// A box with a border of one pixel.
void Framed(Canvas& canvas, Box box, Color fill, Color border, double cornerRadius = 0);
void Sheet(Canvas& canvas, Box box, Color fill = kWhite);
/// Lines that stand for text, one every `pitch` pixels.
void TextLines(Canvas& canvas, Box box, double pitch, Color color = kSilver);
void WrittenSheet(Canvas& canvas, Box box, Color text = kSilver);
/// Hills and a sun, which stretch with the box.
void Scenery(Canvas& canvas, Box box);
/// What is printed on the sample page: a heading, a picture and text. Every flip or turn of it looks different.
void PageContent(Canvas& canvas, Box page);
/// A picture cut into sheets that lie `gap` apart, each with a `margin` that stays unprinted.
void Poster(Canvas& canvas, Box box, Grid tiles, double gap, double margin);

/// The head is at the end of the path.
void Arrow(Canvas& canvas, Path path, double width, Color color = kOrange);
/// An arrow with a white rim, which keeps it apart from what is under it.
void RimmedArrow(Canvas& canvas, const Path& path, double width);
/// Capitals and digits, as far as the pictures need them.
void Lettering(Canvas& canvas, std::string_view text, Point center, double height, double weight, Color color);
/// The mark of the product.
void Emblem(Canvas& canvas, Box box, Color background);

enum class Order { RightThenDown, LeftThenDown, DownThenRight, DownThenLeft };
/// The way through a grid of pages whose corner cells have their middles at the corners of `box`.
Path OrderPath(Box box, Order order);

enum class Edge { Left, Top, Right };
/// The places of `count` holes or staples along an edge, `margin` inside it.
Path AlongEdge(Box sheet, Edge edge, int count, double margin);

/// In the order of pdStapleCode.
enum class Stapling { UpperLeft, UpperRight, TwoLeft, TwoRight, TwoTop, Saddle };
/// `size` is the length of a staple.
void Staples(Canvas& canvas, Box sheet, Stapling stapling, double size, Color color);

} // namespace kt::artwork
