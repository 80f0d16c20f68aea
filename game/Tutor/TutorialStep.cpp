/*
 * Writes the step into the record as given, then logs it.
 */
#include "Tutor/TutorialStep.h"

#include "SaveModels/SaveGameModel.h"
#include "engine/core/Log.h"

void TutorialStep::Set(SaveGameModel& save, int step) {
    save.TutorialStepIndex = step;
    eng::LogInfo("Tutorial step {0}", step);
}
