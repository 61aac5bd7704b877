// Layout checks of the packed player records: sizes are checked at compile time next to each
// definition; here every distinct layout is read from bytes laid out by hand at the offsets of
// the protocol, and written back byte for byte (gaps included).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/ActivityRecords.h"
#include "core/ArenaRecords.h"
#include "core/AssistCardData.h"
#include "core/AttackResult.h"
#include "core/ChatRecords.h"
#include "core/FriendRecords.h"
#include "core/GameCopyData.h"
#include "core/MailRecords.h"
#include "core/SaveCopyVaule.h"
#include "core/TaskInfoEx.h"
#include "core/UserCard_V5.h"
#include "core/UserGood.h"
#include "core/UserInfoRecords.h"
#include "core/WireField.h"
#include "core/tagFragInfo.h"
#include "core/tagNetUserWeapon.h"

namespace {

// A record image: filler bytes with values written little-endian at given offsets.
class Image {
 public:
  // The filler runs from A0 to A6 and repeats every 7 bytes. It is never 0, so a field read at a
  // wrong offset picks up odd values, and gap bytes that were cleared or moved show up in sameAs.
  explicit Image(size_t size) : bytes_(size) {
    for (size_t i = 0; i < size; ++i) bytes_[i] = static_cast<uint8_t>(0xA0 + i % 7);
  }
  // The value's bytes go in as the host holds them, which is little-endian order on a
  // little-endian machine. Returning the image lets calls be chained.
  Image& i32(size_t off, int32_t v) { return put(off, &v, 4); }
  Image& u16(size_t off, uint16_t v) { return put(off, &v, 2); }
  Image& u8(size_t off, uint8_t v) { return put(off, &v, 1); }
  // No closing 0 is written. Tests add one with u8 where the text is shorter than its field, and
  // leave it out to test a full field.
  Image& text(size_t off, const std::string& s) { return put(off, s.data(), s.size()); }

  template <typename R>
  R read() const {
    // The image must be exactly as long as the record, so padding added by the compiler would fail
    // here.
    EXPECT_EQ(sizeof(R), bytes_.size());
    R r;
    EXPECT_TRUE(wire::readRecord(r, bytes_.data(), bytes_.size()));
    return r;
  }
  template <typename R>
  bool sameAs(const R& r) const {
    // The size is compared first, so memcmp stays within the image. It covers the gaps between
    // named fields too.
    return sizeof(R) == bytes_.size() && std::memcmp(&r, bytes_.data(), sizeof(R)) == 0;
  }

 private:
  Image& put(size_t off, const void* p, size_t n) {
    EXPECT_LE(off + n, bytes_.size());
    // A byte copy, because many offsets, such as 5 or 53, are not multiples of 4.
    std::memcpy(bytes_.data() + off, p, n);
    return *this;
  }
  std::vector<uint8_t> bytes_;
};

template <typename R>
bool allZero(const R& r) {
  // Any object may be viewed through unsigned char, so this also sees bytes that no named field
  // covers.
  const unsigned char* p = reinterpret_cast<const unsigned char*>(&r);
  for (size_t i = 0; i < sizeof(R); ++i)
    if (p[i] != 0) return false;
  return true;
}

TEST(HolderWireRecords, UserCardV5ReadsEveryFieldAtItsOffset) {
  // Bytes 12-13, 30-33, 42-43, 45-48 and 50-51 are left as filler. They stand for the
  // uninterpreted parts that must survive a read unchanged.
  Image img(81);
  img.i32(0, 1001).i32(4, 30105).u8(8, 45).u8(9, 2).u8(10, 3).u8(11, 27).i32(14, 1500).i32(18, 320).i32(22,
                                                                                                        -7);
  img.i32(26, 5005).i32(34, -1).i32(38, 30106).u8(44, 1).u8(49, 60).u8(52, 9).i32(53, 77).i32(57, 88);
  img.i32(61, 4001).i32(65, 11).i32(69, 12).i32(73, 13).i32(77, 14);
  UserCard_V5 c = img.read<UserCard_V5>();
  EXPECT_EQ(1001, c.nItemID);
  EXPECT_EQ(30105, c.nCardID);
  EXPECT_EQ(45, c.cbStarLevel);
  EXPECT_EQ(2, c.cbAttackType);
  EXPECT_EQ(3, c.cbExtraUpgrade);
  EXPECT_EQ(27, c.cbLevel);
  EXPECT_EQ(1500, c.nHP);
  EXPECT_EQ(320, c.nAttack);
  EXPECT_EQ(-7, c.nPower);
  EXPECT_EQ(5005, c.nEquipWeaponID);
  EXPECT_EQ(-1, c.nSkillID);
  EXPECT_EQ(30106, c.nEvoluteTarget);
  EXPECT_EQ(1, c.cbCaptain);
  EXPECT_EQ(60, c.cbMaxLevel);
  EXPECT_EQ(9, c.cbLeader);
  EXPECT_EQ(77, c.nExp);
  EXPECT_EQ(88, c.nSpeed);
  EXPECT_EQ(4001, c.nOrderSkillID);
  // The four attributes lie one after the other at 65, 69, 73 and 77 and hold 11 to 14.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(11 + i, c.nExtAttrID[i]);
  EXPECT_TRUE(img.sameAs(c)) << "uninterpreted bytes are kept as received";

  // Plain assignment and += must both write through to the record's bytes. Only the four bytes at
  // 14 may change, so the image matches again once 2005 is put there.
  c.nHP = 2000;
  c.nHP += 5;
  img.i32(14, 2005);
  EXPECT_TRUE(img.sameAs(c));
}

TEST(HolderWireRecords, ConstructorsZeroTheWholeRecord) {
  EXPECT_TRUE(allZero(UserCard_V5()));
  EXPECT_TRUE(allZero(tagUserInfo()));
  EXPECT_TRUE(allZero(tagUserExtraInfo()));
  EXPECT_TRUE(allZero(UserFriendInfoEx()));
  EXPECT_TRUE(allZero(UserMailInfo()));
  EXPECT_TRUE(allZero(RankInfo_V5()));
  EXPECT_TRUE(allZero(CrossRankInfo()));
  EXPECT_TRUE(allZero(RingBattleInfo()));
  EXPECT_TRUE(allZero(BoardItem()));
  EXPECT_TRUE(allZero(TaskSceneInfo()));
  EXPECT_TRUE(allZero(UserTaskSceneInfo()));
  EXPECT_TRUE(allZero(BattleResult()));
  // This record is not all zero after construction: its item id starts at -1, so its fields are
  // checked one by one.
  tagNetUserWeapon w;
  EXPECT_EQ(-1, w.nWeaponItemID);
  EXPECT_EQ(0, w.nWeaponID);
  EXPECT_EQ(0, w.nExp);
}

TEST(HolderWireRecords, SmallRecords) {
  // read returns the record by value, so it outlives the temporary image it was read from.
  tagNetUserWeapon w = Image(12).i32(0, 7).i32(4, 20304).i32(8, 99).read<tagNetUserWeapon>();
  EXPECT_EQ(7, w.nWeaponItemID);
  EXPECT_EQ(20304, w.nWeaponID);
  EXPECT_EQ(99, w.nExp);

  tagFragInfo f = Image(12).i32(0, 3).i32(4, 601).i32(8, 5).read<tagFragInfo>();
  EXPECT_EQ(3, f.nID);
  EXPECT_EQ(601, f.nCardFragID);
  EXPECT_EQ(5, f.nCount);

  // Bytes 0 to 3 stay filler, as the two named fields checked here begin at 4.
  UserGood g = Image(12).i32(4, 31).i32(8, 12).read<UserGood>();
  EXPECT_EQ(31, g.nGoodsID);
  EXPECT_EQ(12, g.nCount);

  MailDetail d = Image(16).i32(0, 42).u8(4, 6).i32(5, 1).u8(9, 2).i32(10, 5000).u8(14, 1).read<MailDetail>();
  EXPECT_EQ(42, d.nMailID);
  EXPECT_EQ(6, d.cbItemType);
  EXPECT_EQ(1, d.nItemID);
  EXPECT_EQ(2, d.cbItemLevel);
  // The count takes four bytes at offset 10 in spite of its cb prefix: 5000 would not fit in one
  // byte.
  EXPECT_EQ(5000, d.cbItemCount);
  EXPECT_EQ(1, d.cbAlreadyGet);

  // The FF at 8 lies between nID and nCount. Reading the count one byte early would give 0x04FF,
  // or 1279, instead of 4.
  DropItem drop = Image(13).i32(0, 3).i32(4, 601).u8(8, 0xFF).i32(9, 4).read<DropItem>();
  EXPECT_EQ(3, drop.nType);
  EXPECT_EQ(601, drop.nID);
  EXPECT_EQ(4, drop.nCount);

  SaveCopyVaule sv = Image(8).i32(0, 9001).i32(4, 900101).read<SaveCopyVaule>();
  EXPECT_EQ(9001, sv.nCopyID);
  EXPECT_EQ(900101, sv.nSceneID);

  UserTaskCopyInfo tc = Image(8).i32(0, 9002).i32(4, -1).read<UserTaskCopyInfo>();
  EXPECT_EQ(9002, tc.nCopyID);
  // The field is signed: four FF bytes come back as -1.
  EXPECT_EQ(-1, tc.nStartSecond);

  UserTaskSceneInfo ts = Image(14).i32(0, 900201).u8(8, 3).u8(9, 2).i32(10, 50).read<UserTaskSceneInfo>();
  EXPECT_EQ(900201, ts.nSceneID);
  EXPECT_EQ(3, ts.cbLeftTime);
  EXPECT_EQ(2, ts.cbLeftBuyTime);
  EXPECT_EQ(50, ts.nPrice);

  // Bytes 5 to 13 stay filler, so the last two fields are found only if the gap of nine bytes is
  // kept.
  UserCopyInfo ch = Image(16).i32(0, 102).u8(4, 3).u8(14, 20).u8(15, 2).read<UserCopyInfo>();
  EXPECT_EQ(102, ch.nCopyID);
  EXPECT_EQ(3, ch.cbCopyType);
  EXPECT_EQ(20, ch.cbNeedLevel);
  EXPECT_EQ(2, ch.cbState);

  UserSceneInfo st = Image(10).i32(0, 10201).u8(4, 1).i32(5, 3).u8(9, 1).read<UserSceneInfo>();
  EXPECT_EQ(10201, st.nSceneID);
  EXPECT_EQ(1, st.cbState);
  EXPECT_EQ(3, st.nLeftTimes);
  EXPECT_EQ(1, st.cbOrangeCard);
}

TEST(HolderWireRecords, UserInfoAndExtraInfo) {
  Image img(85);
  img.i32(0, 0x1234).i32(4, 50001).u8(8, 33).i32(9, 41).u16(13, 299).i32(15, 1200).i32(19, 99999);
  img.i32(23, 350).u8(27, 120).i32(28, 8800).u8(32, 4).i32(33, 70).i32(37, 30).i32(41, 100).i32(45, 120);
  // The name fills its 28 bytes, 53 to 80, without a closing 0. The colour right behind it starts
  // with the bytes 99 66 33, so a read that ran on would return a longer name.
  img.i32(49, 55).text(53, std::string(28, 'n')).i32(81, 0x00336699);
  tagUserInfo u = img.read<tagUserInfo>();
  EXPECT_EQ(0x1234, u.nHead);
  EXPECT_EQ(50001, u.nUserID);
  EXPECT_EQ(33, u.cbLevel);
  EXPECT_EQ(41, u.nTired);
  // 299 is 0x012B and needs both bytes of this field; the low byte alone would give 43.
  EXPECT_EQ(299, u.nTiredSecond);
  EXPECT_EQ(1200, u.nExp);
  EXPECT_EQ(99999, u.nSilver);
  EXPECT_EQ(350, u.nGold);
  EXPECT_EQ(120, u.cbMaxTired);
  EXPECT_EQ(8800, u.nBattlePower);
  EXPECT_EQ(4, u.cbCaption);
  EXPECT_EQ(70, u.nFriendPoint);
  EXPECT_EQ(30, u.nMaxFriend);
  EXPECT_EQ(100, u.nMaxWeapon);
  EXPECT_EQ(120, u.nMaxCard);
  EXPECT_EQ(55, u.nLeader);
  EXPECT_EQ(std::string(28, 'n'), std::string(wire::textOf(u.szName)))
      << "a full name is read within its field";
  EXPECT_EQ(0x00336699, u.nNameColor);

  tagUserExtraInfo x = Image(16)
                           .u8(1, 1)
                           .u8(2, 1)
                           .i32(3, 17)
                           .u8(7, 0)
                           .u16(8, 3)
                           .u8(12, 1)
                           .u8(14, 40)
                           .u8(15, 60)
                           .read<tagUserExtraInfo>();
  EXPECT_EQ(1, x.cbNewFriend);
  EXPECT_EQ(1, x.cbNewMail);
  EXPECT_EQ(17, x.nUniversalFrag);
  // Two bytes wide: a four-byte read at 8 would take in the filler A3 A4 at 10 and 11.
  EXPECT_EQ(3, x.nBuyTiredLeft);
  EXPECT_EQ(1, x.cbThirdSpeed);
  EXPECT_EQ(40, x.cbCardWareCap);
  EXPECT_EQ(60, x.cbWeaponWareCap);
}

TEST(HolderWireRecords, FriendAndRequest) {
  UserFriendInfoEx f = Image(80)
                           .i32(0, 501)
                           .u8(4, 30)
                           .i32(5, 9001)
                           .i32(9, 30105)
                           .u8(13, 40)
                           .u8(14, 2)
                           .u8(15, 255)
                           .i32(17, 7007)
                           .u8(21, 1)
                           .u8(22, 1)
                           .u8(23, 5)
                           .i32(24, -1)
                           .text(28, "Li")
                           .u8(30, 0)
                           .i32(56, 0xFF)
                           .i32(60, 3003)
                           .read<UserFriendInfoEx>();
  EXPECT_EQ(501, f.nUserID);
  EXPECT_EQ(30, f.cbLevel);
  EXPECT_EQ(9001, f.nCardItemID);
  EXPECT_EQ(30105, f.nCardID);
  EXPECT_EQ(40, f.cbCardLevel);
  EXPECT_EQ(2, f.cbCardUpGrade);
  // The byte is unsigned; as a signed one it would read as -1.
  EXPECT_EQ(255, f.cbTiredGift);
  EXPECT_EQ(7007, f.nWeaponID);
  EXPECT_EQ(1, f.cbOnline);
  EXPECT_EQ(1, f.cbAssistTimes);
  EXPECT_EQ(5, f.cbCaption);
  EXPECT_EQ(-1, f.nRank);
  // The 0 at offset 30 ends the name. The rest of the field, up to the colour at 56, is filler and
  // must not be returned.
  EXPECT_EQ("Li", wire::textOf(f.szName));
  EXPECT_EQ(0xFF, f.nNameColor);
  EXPECT_EQ(3003, f.nOrderSkillID);

  // The name starts at the odd offset 17, right after a single byte, and its 28 bytes put the
  // colour at 45. Alignment padding at either place would shift everything behind it.
  FriendApplyInfo a = Image(69)
                          .i32(0, 502)
                          .u8(4, 12)
                          .i32(5, 20101)
                          .u8(9, 10)
                          .u8(10, 1)
                          .u8(11, 2)
                          .i32(12, 80)
                          .u8(16, 1)
                          .text(17, "Wu")
                          .u8(19, 0)
                          .i32(45, 0x00FF00)
                          .read<FriendApplyInfo>();
  EXPECT_EQ(502, a.nUserID);
  EXPECT_EQ(20101, a.nCardID);
  EXPECT_EQ(1, a.cbCardUpGrade);
  EXPECT_EQ(80, a.nRank);
  EXPECT_EQ(1, a.cbOnline);
  EXPECT_EQ("Wu", wire::textOf(a.szName));
  EXPECT_EQ(0x00FF00, a.nNameColor);
}

TEST(HolderWireRecords, MailHeaderAndChatLines) {
  UserMailInfo m = Image(325)
                       .i32(0, 77)
                       .i32(4, 501)
                       .u8(14, 0)
                       .i32(15, 6)
                       .text(19, "2026-12-24 10:00")
                       .u8(35, 0)
                       .text(36, "Li")
                       .u8(38, 0)
                       .i32(64, 0xFF)
                       .text(69, "hello")
                       .u8(74, 0)
                       .read<UserMailInfo>();
  EXPECT_EQ(77, m.nMailID);
  EXPECT_EQ(501, m.nSendID);
  EXPECT_EQ(0, m.cbRead);
  EXPECT_EQ(6, m.nLeftDay);
  // The date's 16 characters and its 0 use the bytes 19 to 35 in full, and the name starts at 36.
  EXPECT_EQ("2026-12-24 10:00", wire::textOf(m.szDate));
  EXPECT_EQ("Li", wire::textOf(m.szName));
  EXPECT_EQ(0xFF, m.nNameColor);
  // The content starts at 69 and leaves 256 bytes to the end of the record.
  EXPECT_EQ("hello", wire::textOf(m.szContent));

  Image line(119);
  line.i32(0, 30105).i32(4, 501).text(8, "Li").u8(10, 0).i32(36, 0xFF).i32(40, 0x123).u8(44, 1).u8(45, 2);
  // The message fills bytes 46 to 109 with no closing 0, and the time text begins right at 110, so
  // a read without a bound would run into it.
  line.text(46, std::string(64, 'm')).text(110, "12:34:56").u8(118, 0);
  ChatInfo wireLine = line.read<ChatInfo>();
  // 0x123 needs more than one byte; a one-byte read at 40 would give 0x23.
  EXPECT_EQ(0x123, wireLine.nLevel);
  EXPECT_EQ("12:34:56", wire::textOf(wireLine.szTime));

  // This type is filled from the wire record and not from raw bytes. Its message must have room
  // beyond the 64 bytes, since the copy is closed with zeros.
  ChatInfo_V1 kept(wireLine);
  EXPECT_EQ(30105, kept.nCardID);
  EXPECT_EQ(501, kept.nUserID);
  EXPECT_EQ("Li", wire::textOf(kept.szName));
  EXPECT_EQ(0xFF, kept.nNameColor);
  EXPECT_EQ(1, kept.cbFlag1);
  EXPECT_EQ(2, kept.cbFlag2);
  EXPECT_EQ(std::string(64, 'm'), wire::textOf(kept.szMessage)) << "the 64 bytes, then zeros";
  EXPECT_EQ("12:34:56", wire::textOf(kept.szTime));
}

TEST(HolderWireRecords, ArenaRows) {
  Image rank(83);
  // Bytes 44, 46 to 49 and 58 to 61 stay filler, so the single-byte fields at 45 and 62 are
  // checked right next to gaps.
  rank.i32(0, 3).i32(4, 501).text(8, "Li").u8(10, 0).i32(36, 0xFF).i32(40, 30105).u8(45, 4).i32(50, 1200);
  rank.i32(54, 45000).u8(62, 6);
  RankInfo_V5 r = rank.read<RankInfo_V5>();
  EXPECT_EQ(3, r.nRank);
  EXPECT_EQ(501, r.nUserID);
  EXPECT_EQ("Li", wire::textOf(r.szName));
  EXPECT_EQ(30105, r.nCardID);
  EXPECT_EQ(4, r.cbUpGrade);
  EXPECT_EQ(1200, r.nScore);
  EXPECT_EQ(45000, r.nBattlePower);
  EXPECT_EQ(6, r.cbCaption);

  Image cross(119);
  // The card id sits at 40 as in RankInfo_V5. The server name then starts at 63 and has 32 bytes
  // before the score at 95.
  cross.i32(0, 1).i32(40, 20101).text(63, "zone-7").u8(69, 0).i32(95, 3300);
  CrossRankInfo c = cross.read<CrossRankInfo>();
  EXPECT_EQ(20101, c.nCardID);
  EXPECT_EQ("zone-7", wire::textOf(c.szServerName));
  EXPECT_EQ(3300, c.nCrossScore);

  // The server name again has 32 bytes, 4 to 35. The score 98765 is above 65535, so two bytes
  // could not hold it.
  CrossDistRankInfo z =
      Image(40).i32(0, 2).text(4, "zone-1").u8(10, 0).i32(36, 98765).read<CrossDistRankInfo>();
  EXPECT_EQ(2, z.nRank);
  EXPECT_EQ("zone-1", wire::textOf(z.szServerName));
  EXPECT_EQ(98765, z.nScore);

  Image ring(122);
  // Two pairs of name and colour follow each other at 37 and 69, 32 bytes apart. They carry
  // different names and colours, so swapped pairs would be noticed.
  ring.i32(0, 61).i32(4, 501).u8(12, 1).text(13, "12-24").u8(18, 0).i32(33, 30105).text(37, "A").u8(38, 0);
  ring.i32(65, 1).text(69, "B").u8(70, 0).i32(97, 2).u8(101, 5);
  RingBattleInfo b = ring.read<RingBattleInfo>();
  EXPECT_EQ(61, b.nID);
  EXPECT_EQ(501, b.nUserID);
  EXPECT_EQ(1, b.cbWin);
  EXPECT_EQ("12-24", wire::textOf(b.szDate));
  EXPECT_EQ(30105, b.nCardID);
  EXPECT_EQ("A", wire::textOf(b.szName1));
  EXPECT_EQ(1, b.nNameColor1);
  EXPECT_EQ("B", wire::textOf(b.szName2));
  EXPECT_EQ(2, b.nNameColor2);
  EXPECT_EQ(5, b.cbUpGrade);

  // Two single bytes come first, which puts the user id at 2 and every later four-byte field here
  // off a multiple of 4.
  BoardItem board = Image(76)
                        .u8(0, 2)
                        .u8(1, 9)
                        .i32(2, 501)
                        .text(6, "Li")
                        .u8(8, 0)
                        .i32(34, 0xFF)
                        .i32(38, 140)
                        .i32(42, 30105)
                        .u8(46, 3)
                        .u8(47, 7)
                        .read<BoardItem>();
  EXPECT_EQ(2, board.cbKind);
  EXPECT_EQ(9, board.cbPlace);
  EXPECT_EQ(501, board.nUserID);
  EXPECT_EQ(140, board.nValue);
  EXPECT_EQ(30105, board.nCardID);
  EXPECT_EQ(3, board.cbUpGrade);
  EXPECT_EQ(7, board.cbCaption);

  // Bytes 12 to 19 stay filler between the single-byte fields and the two reward fields. The four
  // bytes at 8 to 11 hold 5, 2, 0 and 1, so a swapped pair would show.
  userRingInfo ri = Image(28)
                        .i32(0, 17)
                        .i32(4, 600)
                        .u8(8, 5)
                        .u8(9, 2)
                        .u8(10, 0)
                        .u8(11, 1)
                        .i32(20, 300)
                        .i32(24, 8)
                        .read<userRingInfo>();
  EXPECT_EQ(17, ri.nRank);
  EXPECT_EQ(600, ri.nScore);
  EXPECT_EQ(5, ri.cbLeftTimes);
  EXPECT_EQ(2, ri.cbLeftBuyTimes);
  EXPECT_EQ(0, ri.cbGiftEveryDay);
  EXPECT_EQ(1, ri.cbGiftRank);
  EXPECT_EQ(300, ri.nRewardScore);
  EXPECT_EQ(8, ri.nRewardFrag);
}

TEST(HolderWireRecords, TaskResultAndActivityRecords) {
  // Bytes 9 to 44 stay filler, and the two-byte reward type follows at the odd offset 45.
  TaskInfoEx t = Image(179)
                     .i32(0, 88001)
                     .i32(4, 1009)
                     .u8(8, 1)
                     .u16(45, 8)
                     .i32(47, 12)
                     .text(51, "task")
                     .u8(55, 0)
                     .read<TaskInfoEx>();
  EXPECT_EQ(88001, t.nTaskInstanceID);
  EXPECT_EQ(1009, t.nTaskID);
  EXPECT_EQ(1, t.cbState);
  EXPECT_EQ(8, t.nRewardType);
  EXPECT_EQ(12, t.nIconID);
  EXPECT_EQ("task", wire::textOf(t.szName));

  // These fields cover all 29 bytes without a gap, so one field of the wrong width moves
  // everything behind it.
  BattleResult br = Image(29)
                        .u8(0, 1)
                        .i32(1, 500)
                        .i32(5, 240)
                        .u8(9, 1)
                        .i32(10, 102)
                        .i32(14, 10203)
                        .u8(18, 4)
                        .i32(19, 77)
                        .u16(23, 6)
                        .i32(25, 30)
                        .read<BattleResult>();
  EXPECT_EQ(1, br.cbWin);
  EXPECT_EQ(500, br.nSilver);
  EXPECT_EQ(240, br.nExp);
  EXPECT_EQ(1, br.cbLevelUp);
  EXPECT_EQ(102, br.nCopyID);
  EXPECT_EQ(10203, br.nSceneID);
  EXPECT_EQ(4, br.cbDropCount);
  EXPECT_EQ(77, br.nGiftMailID);
  EXPECT_EQ(6, br.nExtraKind);
  EXPECT_EQ(30, br.nExtraAmount);

  // The name field has 64 bytes, 4 to 67. The description starts at 73 and leaves 1024 bytes to
  // the end of the record.
  TaskCopyInfo cp = Image(1097)
                        .i32(0, 9001)
                        .text(4, "act")
                        .u8(7, 0)
                        .i32(68, 14)
                        .u8(72, 25)
                        .text(73, "d")
                        .u8(74, 0)
                        .read<TaskCopyInfo>();
  EXPECT_EQ(9001, cp.nCopyID);
  // ASCII text has the same bytes in GBK and UTF-8, so it can be compared without conversion.
  EXPECT_EQ("act", wire::textOf(cp.szNameGBK));
  EXPECT_EQ(14, cp.nMapID);
  EXPECT_EQ(25, cp.cbNeedLevel);
  EXPECT_EQ("d", wire::textOf(cp.szDecriptGBK));

  // The name field again takes the bytes 4 to 67, and from 68 to 82 the fields follow each other
  // without a gap.
  TaskSceneInfo sc = Image(83)
                         .i32(0, 900101)
                         .text(4, "st")
                         .u8(6, 0)
                         .i32(68, 9001)
                         .u8(72, 6)
                         .i32(73, 10)
                         .i32(77, 2000)
                         .u8(81, 3)
                         .u8(82, 1)
                         .read<TaskSceneInfo>();
  EXPECT_EQ(900101, sc.nSceneID);
  EXPECT_EQ(9001, sc.nCopyID);
  EXPECT_EQ(6, sc.cbTiredPointNeed);
  EXPECT_EQ(10, sc.nGoldNeed);
  EXPECT_EQ(2000, sc.nCopperNeed);
  EXPECT_EQ(3, sc.cbRound);
  EXPECT_EQ(1, sc.cbCopyType);
}

TEST(HolderWireRecords, ReadRecordRefusesAShortBuffer) {
  // One byte short of the 81 that UserCard_V5 needs. The leading 1 would show up in the record if
  // part of the buffer were copied before the refusal.
  unsigned char bytes[80] = {1};
  UserCard_V5 c;
  EXPECT_FALSE(wire::readRecord(c, bytes, sizeof bytes));
  // Here the length is right and only the pointer is null, so this checks the other reason to
  // refuse.
  EXPECT_FALSE(wire::readRecord(c, nullptr, 81));
  // A refused read leaves the record as it was, here the zeros from its constructor.
  EXPECT_TRUE(allZero(c));
}

struct TextCase {
  const char* name;
  // A std::string and not a char pointer, so that an input can carry a 0 in its middle.
  std::string input;
  std::string expected;  // what an 8-byte field holds
};

TEST(HolderWireText, CopiesAreBoundedAndClosed) {
  // "测" is E6 B5 8B in UTF-8: at 8 bytes (7 of text) the second character would be cut.
  const TextCase cases[] = {
      {"fits", "abc", "abc"},
      {"exactly seven", "abcdefg", "abcdefg"},
      {"too long", "abcdefghij", "abcdefg"},
      {"stops at a 0", std::string("ab\0cd", 5), "ab"},
      {"empty", "", ""},
      {"utf8 boundary", "ab\xE6\xB5\x8B\xE6\xB5\x8B", "ab\xE6\xB5\x8B"},
  };
  for (const TextCase& c : cases) {
    char field[8];
    // The field is prefilled, so the 0 expected in its last byte can only come from copyUtf8.
    std::memset(field, 'x', sizeof field);
    // At most 7 bytes of text fit. In the boundary case the input has 8: a plain cut would leave
    // E6 B5 of the second character, so that character is dropped whole and 5 bytes remain.
    wire::copyUtf8(field, c.input);
    EXPECT_EQ(c.expected, wire::textOf(field)) << c.name;
    EXPECT_EQ(0, field[7]) << c.name;
  }
  char raw[4];
  wire::copyText(raw, "\xB2\xE2\xCA\xD4");  // GBK bytes are copied as bytes, cut at 3
  // copyText, unlike copyUtf8, does not look for character boundaries: the lead byte CA stays
  // without its second byte.
  EXPECT_EQ("\xB2\xE2\xCA", wire::textOf(raw));
}

TEST(HolderWireText, AssistOwnerNameHoldsThirtyOneBytes) {
  AssistCardInfo e;
  // 40 bytes go in and 31 are kept, which leaves the byte at index 31 for the closing 0.
  e.setName(std::string(40, 'a'));
  EXPECT_EQ(std::string(31, 'a'), e.name());
  EXPECT_EQ(0, e.szName[31]);
}

}  // namespace
