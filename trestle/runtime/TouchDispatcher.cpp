/*
 * Offers each began touch down a sorted list of handlers and routes its later events, by touch id,
 * to the handlers that claimed it. While dispatching_ is above zero the list keeps its shape:
 * changes wait in pending_, and the outermost dispatch replays them in order through
 * flushPending(). Each listed handler holds one retain on its target, and a queued add holds
 * another until it is applied.
 */
#include "trestle/runtime/TouchDispatcher.h"

#include <algorithm>
#include <map>

#include "trestle/base/Log.h"
#include "trestle/base/Ref.h"
#include "trestle/base/RefPtr.h"
#include "trestle/runtime/Touch.h"

namespace trestle {

TouchDispatcher::~TouchDispatcher() {
  removeAll();
}

TouchDispatcher::Handler* TouchDispatcher::find(const TouchTarget* target) const {
  // An entry marked removed counts as gone here, although it stays in the list until the flush.
  for (auto& h : handlers_)
    if (h->target == target && !h->removed) return h.get();
  return nullptr;
}

void TouchDispatcher::sort() {
  std::stable_sort(handlers_.begin(), handlers_.end(), [](const auto& a, const auto& b) {
    // Priorities 0, 0 and -1, registered in that order, are asked as third, second, first.
    if (a->priority != b->priority) return a->priority < b->priority;
    return a->order > b->order;  // last registered first
  });
}

void TouchDispatcher::addTargeted(TouchTarget* target, int priority, bool swallows) {
  if (!target) return;
  // TouchTarget itself is no Ref, so this cross-cast finds the Ref base that retain and release
  // need.
  Ref* ref = dynamic_cast<Ref*>(target);
  if (!ref) {
    log("TouchDispatcher: a touch target must be a Ref");
    return;
  }
  if (dispatching_) {
    // Keeps the target alive in the queue until flushPending() has applied the add.
    ref->retain();
    pending_.push_back({Op::Add, target, ref, priority, swallows});
    return;
  }
  applyAdd(target, ref, priority, swallows);
}

void TouchDispatcher::applyAdd(TouchTarget* target, Ref* ref, int priority, bool swallows,
                               std::set<int> claimed) {
  if (Handler* old = find(target)) {
    // Claims of the replaced entry join those passed in, so a finger already down keeps reporting
    // to the target.
    claimed.insert(old->claimed.begin(), old->claimed.end());
    applyRemove(target);
  }
  ref->retain();
  auto h = std::make_unique<Handler>();
  h->target = target;
  h->ref = ref;
  h->priority = priority;
  h->swallows = swallows;
  h->order = ++nextOrder_;
  h->claimed = std::move(claimed);
  handlers_.push_back(std::move(h));
  sort();
}

void TouchDispatcher::remove(TouchTarget* target) {
  if (!target) return;
  if (dispatching_) {
    // Not asked again during this dispatch; unlinked when it is over.
    if (Handler* h = find(target)) h->removed = true;
    // Queued even when no live entry is found, since an add queued earlier in this dispatch may
    // have to be undone.
    pending_.push_back({Op::Remove, target, nullptr, 0, false});
    return;
  }
  applyRemove(target);
}

std::set<int> TouchDispatcher::applyRemove(TouchTarget* target) {
  Ref* toRelease = nullptr;
  std::set<int> claimed;
  for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
    // Matches marked entries too, unlike find(), because a queued removal has to unlink the very
    // entry it marked.
    if ((*it)->target == target) {
      toRelease = (*it)->ref;
      claimed = std::move((*it)->claimed);
      handlers_.erase(it);
      break;
    }
  }
  // Released after the erase, as this may destroy the target and its destructor may call back in
  // here.
  if (toRelease) toRelease->release();
  return claimed;
}

void TouchDispatcher::setPriority(TouchTarget* target, int priority) {
  if (dispatching_) {
    pending_.push_back({Op::SetPriority, target, nullptr, priority, false});
    return;
  }
  applySetPriority(target, priority);
}

void TouchDispatcher::applySetPriority(TouchTarget* target, int priority) {
  if (Handler* h = find(target)) {
    h->priority = priority;
    sort();
  }
}

void TouchDispatcher::removeAll() {
  if (dispatching_) {
    for (auto& h : handlers_) {
      if (h->removed) continue;
      h->removed = true;
      pending_.push_back({Op::Remove, h->target, nullptr, 0, false});
    }
    return;
  }
  for (auto& p : pending_)
    if (p.ref) p.ref->release();
  pending_.clear();
  std::vector<std::unique_ptr<Handler>> old;
  // Emptied before the releases, so a target's destructor that calls back in finds no entries.
  old.swap(handlers_);
  for (auto& h : old) h->ref->release();
}

bool TouchDispatcher::isRegistered(const TouchTarget* target) const {
  return find(target) != nullptr;
}

int TouchDispatcher::priorityOf(const TouchTarget* target) const {
  Handler* h = find(target);
  return h ? h->priority : 0;
}

size_t TouchDispatcher::handlerCount() const {
  size_t n = 0;
  for (auto& h : handlers_)
    if (!h->removed) ++n;
  return n;
}

void TouchDispatcher::flushPending() {
  // Touches claimed by handlers that left during the dispatch, handed on
  // to them should they have registered again within it.
  std::map<TouchTarget*, std::set<int>> leftClaims;
  while (!pending_.empty()) {
    std::vector<Pending> ops;
    // The batch is taken out first, so anything queued while it is applied lands in pending_ and
    // not in the vector being walked.
    ops.swap(pending_);
    for (auto& p : ops) {
      switch (p.op) {
        case Op::Add: {
          std::set<int> claimed;
          auto left = leftClaims.find(p.target);
          if (left != leftClaims.end()) {
            // A layer that claimed touch 3, then removed and added itself in one dispatch, gets 3
            // back here and still hears its end.
            claimed = std::move(left->second);
            leftClaims.erase(left);
          }
          applyAdd(p.target, p.ref, p.priority, p.swallows, std::move(claimed));
          // Gives back the queue's retain; the new entry holds its own by now.
          p.ref->release();
          break;
        }
        case Op::Remove: {
          std::set<int> claimed = applyRemove(p.target);
          if (!claimed.empty()) leftClaims[p.target] = std::move(claimed);
          break;
        }
        case Op::SetPriority:
          applySetPriority(p.target, p.priority);
          break;
      }
    }
  }
}

void TouchDispatcher::began(Touch* touch) {
  if (!touch) return;
  // A callback may drop the last other reference to the touch, and its id is still read
  // afterwards.
  RefPtr<Touch> keepTouch(touch);
  ++dispatching_;
  // The list does not change shape during the dispatch (changes are queued),
  // so walking it by index is safe.
  for (size_t i = 0; i < handlers_.size(); ++i) {
    Handler* h = handlers_[i].get();
    if (h->removed) continue;
    RefPtr<Ref> keep(h->ref);
    if (!h->target->touchBegan(touch)) continue;
    // The claim stands whatever the claimer did to itself meanwhile: a
    // swallowing claim ends the offer even when the claimer left (a layer
    // closing itself on the tap), or the same tap would reach whatever lies
    // beneath. One that left hears no more of the touch unless it came
    // back within the dispatch.
    h->claimed.insert(touch->id());
    if (h->swallows) break;
  }
  // A nested dispatch leaves the queue alone, because the outer one is still walking the list.
  if (--dispatching_ == 0) flushPending();
}

void TouchDispatcher::dispatchClaimed(Touch* touch, Phase phase) {
  if (!touch) return;
  RefPtr<Touch> keepTouch(touch);
  ++dispatching_;
  for (size_t i = 0; i < handlers_.size(); ++i) {
    Handler* h = handlers_[i].get();
    // Several handlers can hold the same id when the earlier ones claimed without swallowing, so
    // the walk goes on to the end of the list.
    if (h->removed || !h->claimed.count(touch->id())) continue;
    // The claim goes before the callback, so an end or cancel of the same touch sent from within
    // it does not reach this handler twice.
    if (phase != Phase::Moved) h->claimed.erase(touch->id());
    RefPtr<Ref> keep(h->ref);
    switch (phase) {
      case Phase::Moved:
        h->target->touchMoved(touch);
        break;
      case Phase::Ended:
        h->target->touchEnded(touch);
        break;
      case Phase::Cancelled:
        h->target->touchCancelled(touch);
        break;
    }
  }
  if (--dispatching_ == 0) flushPending();
}

void TouchDispatcher::moved(Touch* touch) {
  dispatchClaimed(touch, Phase::Moved);
}
void TouchDispatcher::ended(Touch* touch) {
  dispatchClaimed(touch, Phase::Ended);
}
void TouchDispatcher::cancelled(Touch* touch) {
  dispatchClaimed(touch, Phase::Cancelled);
}

}  // namespace trestle
