#pragma once
// A program linked with AllocationCounter.cpp counts every call of the
// global operator new (all its forms); a stretch of code allocated
// allocationCount() after minus before. Its own translation unit, so that
// no caller sees the replaced operators inline.
namespace benchsupport {

long long allocationCount();

}  // namespace benchsupport
