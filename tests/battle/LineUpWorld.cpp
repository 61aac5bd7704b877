/*
 * Builds the state and the server replies that the helper choice and line-up tests start from. One
 * 81-byte card layout serves the own cards, the strangers' rows and the captain reply, so an
 * offset changed in cardBytes changes all three. SetUp extends the base world with pictures, the
 * card table, the cards and then the slots that refer to them, while makePanel puts the two real
 * panels in place of the base's. Tests then deliver the replies and read the result through the
 * panel getters and slots().
 */
#include "LineUpWorld.h"

#include <cstring>

#include "battle/AssistFriendListView.h"
#include "battle/ConfirmArmy.h"
#include "core/BattleCardID.h"
#include "core/LMMemData.h"
#include "core/OwnCardData.h"
#include "core/UserCard_V5.h"
#include "support/PanelWorldParts.h"

namespace campaigntest {

namespace {

// Fields not written stay 0. The values are copied in the byte order of the machine, and put32
// checks no bounds, so an offset must not exceed 77.
Bytes cardBytes(int itemId, int cardId, int level, int upgrade) {
  Bytes b(81, 0);
  auto put32 = [&b](size_t at, int32_t v) { std::memcpy(b.data() + at, &v, 4); };
  put32(0, itemId);
  put32(4, cardId);
  b[10] = static_cast<uint8_t>(upgrade);
  b[11] = static_cast<uint8_t>(level);
  return b;
}

}  // namespace

Bytes friendsReply(const std::vector<FriendRow>& rows) {
  PayloadWriter w(50001);
  for (const FriendRow& r : rows) {
    Bytes e(80, 0);
    // memcpy is needed because offsets such as 5 and 9 are not aligned for a 32-bit write.
    auto put32 = [&e](size_t at, int32_t v) { std::memcpy(e.data() + at, &v, 4); };
    put32(0, r.userId);
    put32(5, r.cardItemId);
    put32(9, r.cardId);
    e[13] = static_cast<uint8_t>(r.level);
    e[14] = static_cast<uint8_t>(r.upgrade);
    e[22] = static_cast<uint8_t>(r.helps);
    const std::string name = "f" + std::to_string(r.userId);
    // No length is sent: the zero fill ends the name. User 7 becomes "f7" at bytes 28 and 29, with
    // byte 30 left at 0.
    std::memcpy(e.data() + 28, name.data(), name.size());
    w.raw(e);
  }
  return w;
}

Bytes strangersReply(const std::vector<StrangerRow>& rows) {
  PayloadWriter w(40005);
  for (const StrangerRow& r : rows) {
    const std::string name = "s" + std::to_string(r.userId);
    // Rows vary in size because the name follows its length byte: user 7 takes 81 + 4 + 1 + 2 = 88
    // bytes.
    w.raw(cardBytes(r.cardItemId, r.cardId, r.level, r.upgrade)).i32(r.userId).u8(static_cast<int>(name.size()));
    w.raw(Bytes(name.begin(), name.end()));
  }
  return w;
}

Bytes captainReply(int cardId, int level, int upgrade, int orderSkill, int hp, int attack, int power, int speed,
                   int weapon, const int (&extra)[4]) {
  Bytes b = cardBytes(77, cardId, level, upgrade);
  auto put32 = [&b](size_t at, int32_t v) { std::memcpy(b.data() + at, &v, 4); };
  put32(14, hp);
  put32(18, attack);
  put32(22, power);
  put32(26, weapon);
  put32(57, speed);
  put32(61, orderSkill);
  // The last value starts at 65 + 12 = 77 and fills bytes 77 to 80, the end of the record. The
  // array reference in the signature makes the compiler insist on four values.
  for (int i = 0; i < 4; ++i) put32(65 + 4 * static_cast<size_t>(i), extra[i]);
  return PayloadWriter(80017).raw(b);
}

void LineUpWorld::SetUp() {
  CampaignWorld::SetUp();
  CardDetailScreens::install(&details);
  assets()
      .images({"card/Q1.png", "card/Q2.png", "card/Q3.png", "card/Q4.png", "card/Q5.png", "card/Q6.png"}, 100,
              140)
      .images({"card/ka_4_0.png", "card/ka_4_11.png", "card/ka_4_12.png", "card/ka_4_13.png"}, 80, 120)
      .images({"card/jy.png", "card/li.png", "card/shu.png", "card/xiu.png"}, 20, 20)
      .image("ui/addIcon.png", 40, 40)
      .image("ui/listBG.png", 600, 150)
      .image("ui/nameBG.png", 160, 36)
      .image("ui/assistFriendIcon.png", 90, 90)
      .image("ui/armyFormationIcon.png", 600, 500)
      .image("ui/button2.png", 200, 80)
      .image("ui/ka_lv.png", 80, 30)
      .frames({"chooseAssistStr.png", "skipBtnStr.png", "confirmArmystr.png", "SweepStr.png",
               "startFightBtnStr.png"},
              100, 40);
  // The picture number has to match an image above: card 1001 has picture 11, which is
  // ka_4_11.png.
  auto card = [](int id, int picture) {
    return "<c id='" + std::to_string(id) + "'><n>卡" + std::to_string(id) + "</n><v>" + std::to_string(picture) +
           "</v><v>1</v><v>20</v><v>1</v><v>0</v><v>0</v><v>0</v><v>" + std::to_string(id % 100) + "</v></c>";
  };
  assets().file("data/Card.xml", "<?xml version=\"1.0\"?>\n<t>" + card(1001, 11) + card(1002, 12) +
                                     card(1003, 13) + "</t>");
  // Must come after the file is registered, as the table is loaded from it.
  LMMemData::GetInstance()->setBaseCardMap();

  if (!g->ownCardData) g->ownCardData = new OwnCardData(&g->wareHouse);
  for (int i = 1; i <= kOwnCards; ++i) {
    UserCard_V5 c;
    // Copies the record straight over the object, so UserCard_V5 must keep the byte layout of
    // cardBytes and be no larger than 81 bytes. Item 4 becomes base card 1001, level 14, upgrade
    // 4.
    std::memcpy(static_cast<void*>(&c), cardBytes(i, 1001 + (i - 1) % 3, 10 + i, i).data(), sizeof c);
    g->ownCardData->addUserCard(c);
  }
  setSlots({1, 2, 3, -1, -1, -1});
}

void LineUpWorld::TearDown() {
  CampaignWorld::TearDown();
  // details is a member of this fixture, so the installed pointer must be cleared before it dies;
  // the base is torn down first, while it is still valid.
  CardDetailScreens::install(nullptr);
}

trestle::Layer* LineUpWorld::makePanel(int id) {
  if (id == PanelId::AssistFriendListView) return new AssistFriendListView;
  if (id == PanelId::ConfirmArmy) return new ConfirmArmy;
  return CampaignWorld::makePanel(id);
}

AssistFriendListView* LineUpWorld::helperChoice() const {
  // Null when the panel is not open or is of another type.
  return dynamic_cast<AssistFriendListView*>(panels->getNodeById(PanelId::AssistFriendListView));
}

ConfirmArmy* LineUpWorld::lineUp() const {
  return dynamic_cast<ConfirmArmy*>(panels->getNodeById(PanelId::ConfirmArmy));
}

void LineUpWorld::setSlots(const std::vector<int>& ids) {
  testsupport::setBattleSlots(g, ids);
}

std::vector<int> LineUpWorld::slots() const {
  std::vector<int> out;
  // Without a slot record the result is empty, which differs from slots that are all -1.
  if (!g->battleCardId) return out;
  for (int32_t id : g->battleCardId->battleCard) out.push_back(id);
  return out;
}

}  // namespace campaigntest
