#include "core/LocalCard.h"

#include <cstdio>
#include <string>

#include "core/GlobalUserData.h"
#include "core/LMMemData.h"
#include "core/UserInfoRecords.h"
#include "core/myFileUtils.h"
#include "trestle/assets/FileSystem.h"
#include "trestle/base/Log.h"

namespace {

// "%d.dat" with the user id once the user record exists, else "local.dat".
std::string flagFileName() {
  const tagUserInfo* user = GlobalUserData::getInstance()->userData;
  if (!user) return "local.dat";
  char name[32];
  std::snprintf(name, sizeof name, "%d.dat", static_cast<int>(user->nUserID));
  return name;
}

}  // namespace

void LocalCard::initData() {
  const std::string path = myFileUtils::fullPath(flagFileName().c_str());
  auto bytes = trestle::FileSystem::instance().read(path);
  // An empty file would leave no flag at all: every card would read as
  // unknown for good. It is treated like a missing one.
  if (bytes && !bytes->empty()) {
    flags_.assign(bytes->begin(), bytes->end());
  } else {
    flags_.assign(kDefaultCount, kNotSeen);
  }
}

bool LocalCard::saveData() {
  return myFileUtils::saveBFile(flags_.data(), flagFileName().c_str(), count());
}

void LocalCard::setCardOK(int cardId) {
  const LMCard* card = LMMemData::GetInstance()->findBaseCardById(cardId);
  if (!card) return;
  if (card->cardIndex >= 1 && card->cardIndex <= count()) flags_[card->cardIndex - 1] = kSeen;
}

int LocalCard::getCardFlag(int cardId) const {
  const LMCard* card = LMMemData::GetInstance()->findBaseCardById(cardId);
  if (!card || card->cardIndex < 1 || card->cardIndex > count()) {
    trestle::log("error getCardFlag in cardID=%d", cardId);
    return 0;
  }
  return flags_[card->cardIndex - 1];
}
