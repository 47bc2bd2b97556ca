/*
 * Writes screenshots as PNG files and builds a contact sheet from them. Take records a name once
 * its file is written, and WriteSheet reads the files back by those names.
 */
#include "tools/playtest/album.h"

#include "engine/core/log.h"
#include "engine/render/frame.h"

namespace Hometide::Playtest {
namespace {

constexpr int kSheetPictures = 6;
constexpr int kSheetPictureWidth = 330;  // Pixels.

}  // namespace

Album::Album(std::filesystem::path folder) : _folder(std::move(folder)) {
  std::error_code reportedOnWriting;
  std::filesystem::create_directories(_folder, reportedOnWriting);
}

void Album::Take(const std::string& name) {
  Write(CaptureFrame(), name);
  _taken.push_back(name);
}

void Album::WriteSheet() const {
  if (_taken.empty()) return;
  Image sheet;
  for (int i = 0; i < kSheetPictures; ++i) {
    // Spreads six picks evenly and rounds to the nearest: 11 pictures give 0, 2, 4, 6, 8, 10. With
    // fewer than six some repeat: 3 give 0, 0, 1, 1, 2, 2.
    const size_t index = (i * (_taken.size() - 1) + kSheetPictures / 2 - 1) / (kSheetPictures - 1);
    const std::optional<Image> picture = Image::ReadPng(_folder / (_taken[index] + ".png"));
    if (!picture) continue;
    const int height = picture->height * kSheetPictureWidth / picture->width;
    // The first readable picture sets the sheet's height; 540x960 gives a sheet of 1980x586. An
    // unreadable one leaves its place white.
    if (sheet.IsEmpty()) sheet = Image(kSheetPictures * kSheetPictureWidth, height, kWhite);
    sheet.Paste(picture->Scaled(kSheetPictureWidth, height), i * kSheetPictureWidth, 0);
  }
  Write(sheet, "sheet");
}

void Album::Write(const Image& image, const std::string& name) const {
  const std::filesystem::path path = _folder / (name + ".png");
  if (!image.WritePng(path)) throw FatalError("Cannot write " + path.string() + ".");
}

}  // namespace Hometide::Playtest
