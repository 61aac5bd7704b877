#pragma once
// A small set of item tables for the screens that name rewards and
// attachments: card 1001 "哪吒", goods 5 "仙丹", card fragment 7 "哪吒碎片"
// (of card 1001), weapon fragment 9 "镜碎片" (of weapon 301) and weapon
// 301 "镜", declared as files of the fixture and loaded into LMMemData.
namespace trestle {
class AssetFixture;
}

namespace testsupport {

void loadSmallItemTables(trestle::AssetFixture& assets);

}  // namespace testsupport
