#include "State/PlayerStateMachine/PlayerStateDead.h"

#include "GameCore/Player/PlayerController.h"
#include "GameCore/Player/PlayerView.h"

void PlayerStateDead::Enter() {
    // A dodge window cut short by death must not outlive it.
    MachineObject->IsInDodge(false);
    MachineObject->StartDieAnimation();
    if (MachineObject->PlayerView()) MachineObject->PlayerView()->EnableStop(true);
}
