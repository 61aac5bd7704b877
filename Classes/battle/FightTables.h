#pragma once
// The fight's fixed tables: the effect table (ids 1 to 35), the attack and
// defend frame sets of the three attack types, the status-text pictures,
// the speed levels, and the level gates of the fight's buttons. Lookups
// take the record's raw bytes and answer null or a default for anything
// the tables do not hold, so no server byte indexes past a table.
namespace fight {

constexpr float kUnit = 0.04f;  // the card's time unit: every motion is a multiple of it

constexpr int kEffectCount = 35;
constexpr int kEffectBleeding = 31;   // looping mark while bleeding
constexpr int kEffectBound = 32;      // looping mark while bound
constexpr int kEffectHeal = 33;       // shown with a self heal
constexpr int kEffectDie = 34;
constexpr int kEffectRevive = 35;
constexpr int kEffectBoost = 11;      // shown before the self status texts of kinds 3 and 4
constexpr int kEffectSoundLast = 30;  // effects 1-30 and 33 play a sound named after them

struct EffectInfo {
  const char* name;  // frame name ("animation/<name><n>.png") and sound name; null without frames
  int frames;
  int followUp;  // effect played right after this one on the same card, 0 none
  bool onActor;  // shown on the acting card, never on a target
  bool hit;      // takes the place of the target's defend frames
};

// The row of effect `id`, null outside 1 to 35.
const EffectInfo* effectInfo(int id);
// A row with frames: ids 17, 18, 23-25 and every id outside 1-35 have none.
bool effectHasFrames(int id);

constexpr int kAttackTypes = 3;
struct FrameSet {
  const char* name;
  int frames;
};
// Attack type 1 to 3; anything else is played as type 1 (logged by the caller).
int attackTypeOrDefault(int type);
const FrameSet& attackFrames(int type);
const FrameSet& defendFrames(int type);
// "music/effect_Attack%d.OGG" / "music/effect_Defend%d.OGG" by attack type.
const char* attackSound(int type);
const char* defendSound(int type);

// Status texts shown on a card for 1 s; null for kinds without a picture.
constexpr int kStatusImmune = 10;
constexpr int kStatusMagicResist = 8;
constexpr int kStatusPhysicalResist = 9;
const char* statusPicture(int kind);

// Battle speed: levels 1 to 3 and their engine time scales.
constexpr int kSpeedLevels = 3;
float speedScale(int level);
// After a tap on the speed button: the next level, or back to 1 at the
// highest level unlocked.
int nextSpeedLevel(int level, int highest);
// The stored level: 0, missing or out of range is level 1.
int storedSpeedLevel(int stored);

// Buttons of the fight and the level that unlocks changing them.
constexpr int kAutoTag = 1000;
constexpr int kAnimationTag = 10000;
constexpr int kTrusteeshipTag = 100000;
constexpr int kMoveOnTag = 100;
constexpr int kAutoLevel = 20;
constexpr int kAnimationLevel = 40;
constexpr int kTrusteeshipLevel = 30;
struct ButtonGate {
  int tag;
  int level;
  const char* refusal;
};
// The gate of a menu tag, null for other tags.
const ButtonGate* buttonGate(int tag);
constexpr const char* kSpeedRefusal = "10级开启2倍速,加油升级吧!";

// Stored values of the skill-animations switch.
constexpr int kAnimationOn = 2;
constexpr int kAnimationOff = 1;
constexpr int kAutoOn = 1;
constexpr int kAutoOff = 0;

}  // namespace fight
