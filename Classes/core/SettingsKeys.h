#pragma once
// The keys of the settings kept in the key-value store, with their types and
// defaults. Keys with "%d" are per player: the user id is filled in.
#include <string>

namespace settings {

enum class Type { Text, Integer, Bool };

struct Key {
  const char* name;
  Type type;
  const char* defaultValue;  // as the store's text form: "", "0", "true", "false"
};

constexpr const char* kUserName = "UserName";              // remembered account name
constexpr const char* kImei = "Imei";                      // remembered account IMEI
constexpr const char* kBgMusic = "bgMusic";                // music switch, default true
constexpr const char* kSoundEffect = "soundEffect";        // sound-effect switch, default true
constexpr const char* kIPAddress = "IPAddress";            // chosen zone's address
constexpr const char* kPort = "Port";                      // chosen zone's port
constexpr const char* kServerName = "ServerName";          // chosen zone's name
constexpr const char* kStatus = "Status";                  // chosen zone's state
constexpr const char* kSelServerIndex = "selServerIndex";  // chosen zone's index in the list
constexpr const char* kIsExisted = "_IS_EXISTED";          // a zone choice has been stored
constexpr const char* kIsPlayCartoon = "IsPlayCartoon";    // the opening cartoon was played
constexpr const char* kLockFmt = "lock_%d";                // per player: settings-page lock, default false
constexpr const char* kBroadcastLockFmt = "broadcastLock_%d";  // per player: broadcast banner, default true
constexpr const char* kTiSpActionFmt = "TiSpAction_%d";        // per player: money animation, default false
constexpr const char* kServiceHotline = "serviceHotline";      // the edition's customer-service number

constexpr Key kAll[] = {
    {kUserName, Type::Text, ""},
    {kImei, Type::Text, ""},
    {kBgMusic, Type::Bool, "true"},
    {kSoundEffect, Type::Bool, "true"},
    {kIPAddress, Type::Text, ""},
    {kPort, Type::Integer, "0"},
    {kServerName, Type::Text, ""},
    {kStatus, Type::Integer, "0"},
    {kSelServerIndex, Type::Integer, "0"},
    {kIsExisted, Type::Bool, "false"},
    {kIsPlayCartoon, Type::Bool, "false"},
    {kLockFmt, Type::Bool, "false"},
    {kBroadcastLockFmt, Type::Bool, "true"},
    {kTiSpActionFmt, Type::Bool, "false"},
    {kServiceHotline, Type::Text, ""},
};

// A per-player key: `format` ("lock_%d" ...) with the user id.
std::string perPlayer(const char* format, int userId);

}  // namespace settings
