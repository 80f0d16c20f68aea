#include "State/PlayerStateMachine/PlayerStateStop.h"

#include "GameCore/Player/PlayerController.h"
#include "GameCore/Player/PlayerView.h"

void PlayerStateStop::Enter() {
    // A dodge cut short by a pause must not leave the hero immune.
    MachineObject->IsInDodge(false);
    MachineObject->StartStopAnimation();
    if (MachineObject->PlayerView()) MachineObject->PlayerView()->EnableStop(true);
}
