#pragma once
// The world of the portrait, row and grid tests: the control world plus the
// pictures these widgets use (Strict: an undeclared picture cannot be made)
// and small static tables written as packaged XML files and loaded.
//
// Base cards (id: star code, kind, picture number, handbook number):
//   1001: 75, 1, 11, 1     1002: 21, 5, 12, 2     1003: 20, 0, 13, 3
//   1004: 30, 7, 14, 4     1005: 40, 2, 99, 5 (no picture image)
//   1006: 70, 3, 16, 6     1007: 90, 4, 17, 7
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "ControlWorld.h"
#include "core/LMMemData.h"
#include "core/WireField.h"
#include "trestle/nodes/Node.h"
#include "trestle/nodes/Sprite.h"
#include "trestle/testing/NodeQuery.h"

namespace widgets_test {

// Frame sizes chosen so that positions are easy to check by hand.
constexpr float kCardW = 100, kCardH = 140;  // "card/Q%d.png"
constexpr float kPicW = 80, kPicH = 120;     // "card/ka_4_%d.png"
constexpr float kRowW = 600, kRowH = 150;    // "ui/listBG.png"

class WidgetWorld : public control_test::ControlWorld {
 protected:
  void SetUp() override {
    ControlWorld::SetUp();
    assets()
        .images({"card/Q1.png", "card/Q2.png", "card/Q3.png", "card/Q4.png", "card/Q5.png", "card/Q6.png"},
                kCardW, kCardH)
        .images({"card/ka_4_0.png", "card/ka_4_11.png", "card/ka_4_12.png", "card/ka_4_13.png",
                 "card/ka_4_14.png", "card/ka_4_16.png", "card/ka_4_17.png"},
                kPicW, kPicH)
        .images({"card/jy.png", "card/li.png", "card/shu.png", "card/xiu.png"}, 20, 20)
        .image("ui/addIcon.png", 40, 40)
        .image("ui/Comm/fragmentIcon.png", 30, 30)
        .image("ui/Comm/healNumber.png", 473, 58)  // 11 glyphs of 43 x 58: '/' then 0-9
        .image("card/ka_2_0.png", 300, 400)
        .images({"card/ka_2_11.png", "card/ka_2_16.png", "card/ka_2_17.png"}, 280, 300)
        .images({"weapon/weapon_1_0.png", "weapon/WQ3.png", "weapon/weapon_1_5.png"}, 90, 90)
        .image("weapon/5.png", 70, 110)
        .image("weapon/Weapon.png", 24, 24)
        .image("ui/listBG.png", kRowW, kRowH)
        .image("ui/Comm/bgCheck.png", 40, 40)
        .image("ui/Comm/check.png", 30, 30)
        .image("ui/nameBG.png", 160, 36)
        .image("ui/HadFight.png", 50, 30)
        .image("ui/LeaderPower.png", 80, 80)
        .image("ui/assistFriendIcon.png", 90, 90)
        .images({"ui/challengeBtn.png", "ui/c_successBtn.png", "ui/c_failBtn.png"}, 120, 60);
    writeTables();
  }

  // Every table the widgets read, loaded into the tables singleton.
  void writeTables() {
    auto card = [](int id, int star, int kind, int picture, int index) {
      return "<c id='" + std::to_string(id) + "'><n>卡" + std::to_string(id) + "</n><v>" +
             std::to_string(picture) + "</v><v>1</v><v>" + std::to_string(star) + "</v><v>" +
             std::to_string(kind) + "</v><v>0</v><v>0</v><v>0</v><v>" + std::to_string(index) + "</v></c>";
    };
    assets().file("data/Card.xml",
                  doc(card(1001, 75, 1, 11, 1) + card(1002, 21, 5, 12, 2) + card(1003, 20, 0, 13, 3) +
                      card(1004, 30, 7, 14, 4) + card(1005, 40, 2, 99, 5) + card(1006, 70, 3, 16, 6) +
                      card(1007, 90, 4, 17, 7)));
    // Keys: star code, level, upgrade, kind; values: evolve, HP, attack,
    // power, four kept, speed, maximum level.
    assets().file("data/CardProperty.xml",
                  doc("<p s='20' l='5' u='3' k='0'><v>1</v><v>900</v><v>300</v><v>200</v><v>0</v><v>0</v>"
                      "<v>0</v><v>0</v><v>80</v><v>40</v></p>"));
    // Extra attributes: 7 red (0x0000FF), 8 blue (0x00FF0000).
    assets().file("data/CardExt.xml",
                  doc("<e id='7'><v>255</v><v>10</v></e><e id='8'><v>16711680</v><v>5</v></e>"));
    assets().file("data/OrderSkill.xml", doc("<o id='3'><n>破军</n><v>2</v><v>15</v><v>攻击提升</v></o>"
                                             "<o id='4'><n>异术</n><v>6</v><v>10</v><v>无</v></o>"));
    // Weapon 301: class 5, star level 3.
    assets().file("data/Weapon.xml", doc("<w id='301'><v>5</v><n>镜</n><v>3</v><v>1</v><v>10</v><v>0</v>"
                                         "<v>10</v><v>0</v><v>0</v><v>0</v><v>0</v><v>0</v></w>"));
    assets().file("data/CaptionInfo.xml",
                  doc("<t id='2'><n>小有名气</n><v>4</v><v>4</v><v>4</v><v>2</v><v>10</v><v>20000</v>"
                      "<v>1000</v><v>9.75</v><v>2</v></t>"));
    LMMemData* tables = LMMemData::GetInstance();
    tables->setBaseCardMap();
    tables->setCardPropertymVtl();
    tables->setCardExtMap();
    tables->setOrderSkillMap();
    tables->setLMWeaponMap();
    tables->setCaptionInfoMap();
  }

  static std::string doc(const std::string& rows) { return "<?xml version=\"1.0\"?>\n<t>" + rows + "</t>"; }

  // The image file a sprite shows; "" for a node without a texture.
  static std::string image(const trestle::Node* node) {
    auto* s = dynamic_cast<const trestle::Sprite*>(node);
    return (s && s->texture()) ? s->texture()->name() : std::string();
  }
  // The images of the node's direct children, in draw order.
  static std::vector<std::string> childImages(const trestle::Node* node) {
    std::vector<std::string> out;
    for (trestle::Ref* r : node->children()) {
      std::string name = image(static_cast<trestle::Node*>(r));
      if (!name.empty()) out.push_back(name);
    }
    return out;
  }
  // The first direct child showing `file`, or null.
  static trestle::Sprite* childShowing(const trestle::Node* node, const std::string& file) {
    for (trestle::Ref* r : node->children())
      if (image(static_cast<trestle::Node*>(r)) == file) return dynamic_cast<trestle::Sprite*>(r);
    return nullptr;
  }
};

// A wire record written byte by byte at its documented offsets, so the
// tests check the offsets the rows read, not the struct layout.
class Bytes {
 public:
  explicit Bytes(std::size_t size) : bytes_(size, 0) {}
  Bytes& i32(std::size_t at, int32_t v) {
    check(at, 4);
    std::memcpy(bytes_.data() + at, &v, 4);
    return *this;
  }
  Bytes& u8(std::size_t at, uint8_t v) {
    bytes_.at(at) = v;
    return *this;
  }
  Bytes& text(std::size_t at, const std::string& s) {
    check(at, s.size());
    std::memcpy(bytes_.data() + at, s.data(), s.size());
    return *this;
  }
  template <class Record>
  void into(Record& record) const {
    ASSERT_TRUE(wire::readRecord(record, bytes_.data(), bytes_.size()));
  }

 private:
  void check(std::size_t at, std::size_t n) const {
    if (at + n > bytes_.size()) throw std::out_of_range("Bytes: field past the record");
  }
  std::vector<uint8_t> bytes_;
};

}  // namespace widgets_test
