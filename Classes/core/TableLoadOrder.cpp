#include "core/TableLoadOrder.h"

#include "core/LMMemData.h"

namespace {

using Loader = void (LMMemData::*)();

// The loaders of each step; step 10 is an advance of the figure without a
// load, step 19 the dialogues (handled below).
// Unused slots stay null.
struct Step {
  Loader loaders[7];
};

const Step kSteps[kTableLoadSteps] = {
    {{&LMMemData::setOrderSkillMap, &LMMemData::setCardIntroduce, &LMMemData::setSceneMap,
      &LMMemData::setCardResolveMap, &LMMemData::setCardSplit, &LMMemData::setCardExtMap,
      &LMMemData::setBaseCardMap}},           // 1
    {{&LMMemData::setCardGradeMap}},          // 2
    {{&LMMemData::setCardPropertymVtl}},      // 3
    {{&LMMemData::setGoodMap}},               // 4
    {{&LMMemData::setCardContactVtl}},        // 5
    {{&LMMemData::setLMWeaponMap}},           // 6
    {{&LMMemData::setWeaponEffectMap}},       // 7
    {{&LMMemData::setCardFragMap}},           // 8
    {{&LMMemData::setWeaponFragMap}},         // 9
    {{}},                                     // 10: no load
    {{&LMMemData::setWeaponResolveInfoMap}},  // 11
    {{&LMMemData::setCardFragMap}},           // 12: again
    {{&LMMemData::setWeaponFragMap}},         // 13: again
    {{&LMMemData::setCaptionInfoMap}},        // 14
    {{&LMMemData::setGradeInfoMap}},          // 15
    {{&LMMemData::setGoodsResource}},         // 16
    {{&LMMemData::setWeaponContact}},         // 17
    {{&LMMemData::setFBMap}},                 // 18
    {{}},                                     // 19: dialogues
};

}  // namespace

void loadTableStep(LMMemData& data, int step, const DialogueSink& dialogues) {
  if (step < 1 || step > kTableLoadSteps) return;
  for (Loader loader : kSteps[step - 1].loaders) {
    if (loader) (data.*loader)();
  }
  if (step == kTableLoadSteps) {
    std::vector<TalkInfo> talks = data.TalkInfoXml();
    if (dialogues) dialogues(std::move(talks));
  }
}

void loadAllTables(LMMemData& data, const DialogueSink& dialogues, const std::function<void(int)>& progress) {
  for (int step = 1; step <= kTableLoadSteps; ++step) {
    loadTableStep(data, step, dialogues);
    if (progress) progress(step);
  }
}
