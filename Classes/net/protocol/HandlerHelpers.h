#pragma once
// What the reply handlers of every command family do alike, written once.
//
// Result bytes. The server's rule: 1 success, 0 a plain failure, 11 and up
// a refusal with its own message, any other value "服务器运行出错". Each
// handler names the texts of its own codes in a small table:
//
//   const reply::ResultText kSplitTexts[] = {
//       {1, "操作成功"}, {11, "没有拆分的卡牌"}, {12, "元宝不足,请及时充值"}};
//   reply::toastResult(result, kSplitTexts);           // others: "服务器运行出错"
//   reply::toastResult(result, kSweepTexts, nullptr);  // others: nothing
//
// An entry with a null text says nothing for that code (20019's 1).
//
// Names. Player names come as 28 GBK bytes that may fill the field without
// a 0, followed by the 32-bit server colour 0x00BBGGRR. nameToUtf8(field)
// converts a record's name field in place after the record was copied;
// readColouredName reads a name and its colour standing alone.
//
// Holders. "Creates it when missing" and "creates it or empties it":
//   OwnWeaponData& weapons = reply::freshHolder(g->ownWeaponData, &g->wareHouse);
//   _UserCardStatus& status = reply::ensureHolder(g->userCardStatus);
//
// Toasts go through NetDialogs (the toolkit's toast once it installs
// itself). Main thread only, like the handlers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "core/langUtf8.h"
#include "trestle/base/Geometry.h"

class CommandUtilDown;

namespace reply {

constexpr const char* kServerErrorText = "服务器运行出错";

// --- result bytes ---------------------------------------------------------

enum class ResultKind { Success, Failure, Refusal, ServerError };
// 1 Success, 0 Failure, 11 and up Refusal, anything else ServerError.
ResultKind resultKind(int result);

struct ResultText {
  int result;
  const char* text;  // UTF-8; null: nothing is said for this code
};

// The table's text for `result`, else `otherwise`.
template <size_t N>
const char* resultText(int result, const ResultText (&table)[N], const char* otherwise = kServerErrorText) {
  for (const ResultText& entry : table)
    if (entry.result == result) return entry.text;
  return otherwise;
}

// A self-closing toast on the running scene; nothing for a null or empty
// text.
void showToast(const char* utf8);

// The toast of resultText(result, table, otherwise), when there is a text.
template <size_t N>
void toastResult(int result, const ResultText (&table)[N], const char* otherwise = kServerErrorText) {
  showToast(resultText(result, table, otherwise));
}

// A result byte as the server means it: readResult 0..255, readSignedResult
// -128..127 (the int8 results).
int readResult(CommandUtilDown& in);
int readSignedResult(CommandUtilDown& in);

// --- names and texts --------------------------------------------------------

constexpr size_t kNameBytes = 28;

// A GBK text field of a record, converted to UTF-8 in place: at most N - 1
// bytes, cut at a character boundary, closed with 0; never reads past the
// field, whether or not the server closed it.
template <size_t N>
char* nameToUtf8(char (&field)[N]) {
  return langUtf8::getInstance()->LMgetUtf8Field(field, N);
}

struct ColouredName {
  std::string utf8;
  int32_t colour = 0;  // 0x00BBGGRR
  trestle::Color3 color() const;
};

// 28 bytes of GBK name and the 32-bit colour after them (zeros when the
// payload is short; the reader then reports failed()).
ColouredName readColouredName(CommandUtilDown& in);

// At most n GBK bytes (stopping at a 0) as UTF-8.
std::string gbkToUtf8(const char* bytes, size_t n);
// The next n payload bytes as GBK text, converted; the reader fails (and
// the text is empty) when they are not all there.
std::string readGbk(CommandUtilDown& in, int n);
// The rest of the payload as GBK text, converted.
std::string readGbkRest(CommandUtilDown& in);

// --- holders ----------------------------------------------------------------

// The holder in `slot`, made with `args` when missing.
template <typename T, typename... Args>
T& ensureHolder(T*& slot, Args&&... args) {
  if (!slot) slot = new T(std::forward<Args>(args)...);
  return *slot;
}

// The holder in `slot`, emptied (clear()) when it exists, else made with
// `args`.
template <typename T, typename... Args>
T& freshHolder(T*& slot, Args&&... args) {
  if (slot)
    slot->clear();
  else
    slot = new T(std::forward<Args>(args)...);
  return *slot;
}

// --- the hub ----------------------------------------------------------------

// Switches the in-game panel multiplexer (the running scene's child with
// tag 0) to panel `id` without a transition record of its own (what the
// showing panel stored is handed on, as any switch does). False, nothing
// switched, without a running scene or multiplexer or for an id past the
// last panel.
bool switchHubPanel(int id);

}  // namespace reply
