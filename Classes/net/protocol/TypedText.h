#pragma once
// Texts the player typed, on their way to the game server: one rule for
// every screen that sends one (chat, mail, messages to the game masters,
// renaming, the new role's name).
//
//   - A text that travels as GBK cannot carry a character GBK has no code
//     for (an emoji, say): converting it would stop there and send what
//     came before, often nothing. toGbk refuses such a text whole, and the
//     screen shows kUncarriedText, so what goes out is always what the
//     player sees in the field.
//   - Every builder of a typed text's request answers whether the TCP
//     client took it: a payload longer than one packet holds (4,084 bytes
//     with the command id) is refused before it is queued or kept, so no
//     reconnect tries it again. The screen then shows kTooLongText and
//     reports no success.
#include <string>

namespace typedtext {

constexpr const char* kTooLongText = "发送失败:内容过长";
constexpr const char* kUncarriedText = "发送失败:不能发送表情等特殊字符";

// The GBK form of `utf8` into `gbk`. False, and `gbk` empty, when a
// character of it cannot travel as GBK.
bool toGbk(const std::string& utf8, std::string& gbk);

}  // namespace typedtext
