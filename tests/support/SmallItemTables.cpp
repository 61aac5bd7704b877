/*
 * Declares five one-row XML tables on the asset fixture, then has the LMMemData singleton load
 * them, so lookups made through that singleton afterwards find these rows.
 */
#include "support/SmallItemTables.h"

#include <string>

#include "core/LMMemData.h"
#include "trestle/testing/AssetFixture.h"

namespace testsupport {

void loadSmallItemTables(trestle::AssetFixture& assets) {
  auto doc = [](const std::string& rows) { return "<?xml version=\"1.0\"?>\n<t>" + rows + "</t>"; };
  // The rows point at one another: the last cell of fragment 7 is card 1001 and that of fragment 9
  // is weapon 301, so change those ids together.
  assets
      .file("data/Card.xml", doc("<c id='1001'><n>哪吒</n><v>1</v><v>1</v><v>10</v><v>1</v><v>0</v><v>0</v>"
                                 "<v>0</v><v>1</v></c>"))
      .file("data/Goods.xml", doc("<g id='5'><n>仙丹</n><v>100</v></g>"))
      .file("data/CardFrag.xml", doc("<f id='7'><n>哪吒碎片</n><v>10</v><v>500</v><v>1001</v></f>"))
      .file("data/WeaponFrag.xml", doc("<f id='9'><n>镜碎片</n><v>10</v><v>500</v><v>301</v></f>"))
      .file("data/Weapon.xml", doc("<w id='301'><v>5</v><n>镜</n><v>3</v><v>1</v><v>10</v><v>0</v>"
                                   "<v>10</v><v>0</v><v>0</v><v>0</v><v>0</v><v>0</v></w>"));
  LMMemData* tables = LMMemData::GetInstance();
  tables->setBaseCardMap();
  tables->setGoodMap();
  tables->setCardFragMap();
  tables->setWeaponFragMap();
  tables->setLMWeaponMap();
}

}  // namespace testsupport
