/*
 * Supplies the fallback answers a fighter kind inherits when it does not override an optional
 * operation. Some calls end in an exception carrying the operation's name and the kind's
 * typeName(), while the others return a neutral value or ignore their arguments. Together the hand
 * answers describe a fighter that can use hand 1 only.
 */
#include "core/ROBOTCONT_CLASS.h"

#include "core/NotImplementedError.h"

namespace core {

void ROBOTCONT_CLASS::notImplemented(const char* operation) const { throw NotImplementedError(operation, typeName()); }

void ROBOTCONT_CLASS::destroyBot() { notImplemented("destroyBot"); }
int ROBOTCONT_CLASS::getNumFinger1() { return 3; }
int ROBOTCONT_CLASS::getNumFinger2() { return 0; }
float ROBOTCONT_CLASS::getFuel() { return 0.f; }
void ROBOTCONT_CLASS::setFuel(float) {}
void ROBOTCONT_CLASS::setDiff1BrasNoLimit(float) { notImplemented("setDiff1BrasNoLimit"); }
void ROBOTCONT_CLASS::setDiff2BrasNoLimit(float) { notImplemented("setDiff2BrasNoLimit"); }
float ROBOTCONT_CLASS::getDiff1BrasNoLimit() { return 0.f; }
float ROBOTCONT_CLASS::getDiff2BrasNoLimit() { return 0.f; }
body::partRobot* ROBOTCONT_CLASS::getHandPart(int) { return nullptr; }
void ROBOTCONT_CLASS::increaseBootsSpLayer(int, int) {}
bool ROBOTCONT_CLASS::hand1_CanHaveWeapon() { return true; }
bool ROBOTCONT_CLASS::hand2_CanHaveWeapon() { return false; }
bool ROBOTCONT_CLASS::getMain2Mobility() { return false; }
// No return is needed although the result is bool: notImplemented is declared noreturn and leaves
// by exception.
bool ROBOTCONT_CLASS::getGroundTime() {
    notImplemented("getGroundTime");
}
void ROBOTCONT_CLASS::setGroundTime(int) { notImplemented("setGroundTime"); }
void ROBOTCONT_CLASS::setGroundColl(eng::Vec2) { notImplemented("setGroundColl"); }
float ROBOTCONT_CLASS::getRatioHp() { return 1.f; }
void ROBOTCONT_CLASS::addPartRobot(int) {}

}  // namespace core
