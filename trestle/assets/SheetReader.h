#pragma once
// Reader of frame sheet files: text in, frame records out, no file access.
//
// A sheet is an XML property-list dictionary:
//   <plist><dict>
//     <key>frames</key>
//     <dict>
//       <key>button.png</key>
//       <dict>
//         <key>frame</key><string>{{0,0},{120,48}}</string>
//         <key>sourceSize</key><string>{120,48}</string>      (optional)
//       </dict>
//       <key>badge.png</key><string>{{120,0},{30,30}}</string>  (short form)
//     </dict>
//     <key>metadata</key>
//     <dict><key>textureFileName</key><string>sheet.png</string></dict>
//   </dict></plist>
// The <plist> wrapper is optional. Rectangles are "{{x,y},{w,h}}" in
// pixels. Entries that do not parse are skipped and reported; the rest load.
#include <optional>
#include <string>
#include <vector>

#include "trestle/base/Geometry.h"

namespace trestle {

struct SheetFrame {
  std::string name;
  Rect rect;
  Size originalSize;
};

struct Sheet {
  std::vector<SheetFrame> frames;
  std::string textureFile;           // "" when the sheet names none
  std::vector<std::string> skipped;  // names of entries that did not parse
};

class SheetReader {
 public:
  static constexpr size_t kMaxFrames = 100000;
  static constexpr float kMaxCoordinate = 1e6f;

  // nullopt (with `error` set) when the text is no sheet at all.
  static std::optional<Sheet> parse(const std::string& xml, std::string* error = nullptr);
  // "{{x,y},{w,h}}" with optional blanks; sizes must not be negative.
  static std::optional<Rect> parseRect(const std::string& text);
  // "{w,h}".
  static std::optional<Size> parseSize(const std::string& text);
};

}  // namespace trestle
