#pragma once
// The web service's answer to a channel session check, read by position:
//
//   <root>
//     <anything result="1"/>                    first child: its first attribute is the result (1 = accepted)
//     <anything imei="..." id="..." name=""/>  when accepted: the device IMEI, the channel account id
//   </root>                                    and the account name, by attribute position
//
// Sans-I/O. Main thread only.
#include <string>

struct SessionCheckXml {
  bool hasRoot = false;
  int result = 0;
  std::string imei;
  std::string id;
  std::string name;

  // False when the text is no XML document with a root element.
  bool parse(const char* text);
  bool accepted() const { return hasRoot && result == 1; }
};
