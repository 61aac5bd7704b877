#pragma once
// The payment channel this build sells through ("charge type"): it picks the
// order endpoint and the channel's steps in the mall and start screens, goes
// with every payment report to the game server, and the Java part asks for
// it. Readable from any thread (the Java part asks on its own).

constexpr int kDefaultChargeType = 5;

// The configured charge type (kDefaultChargeType unless a build set another).
int getChargeType();
// A build's choice, made before the first screen (and by tests).
void setChargeType(int chargeType);
