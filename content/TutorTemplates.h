#pragma once

// Resource paths of the tutorial's content. The overlays are "Tutor/Tutor_00" to "Tutor/Tutor_06",
// one per step.
inline constexpr const char* TUTOR_HAND_ANIMATOR_PATH = "Animators/TutorHand";
inline constexpr const char* TUTOR_HAND_SPRITE = "UiSprites/Tutor/Hand";
inline constexpr int TUTOR_OVERLAY_COUNT = 7;
// The object name of every overlay's blocking area (overlay 1 has four of them, around the chest
// button).
inline constexpr const char* TUTOR_MASK_NAME = "Mask";

// Registers the seven overlays, each laid out over the 1080 x 1920 reference screen: a blocking
// area tagged "TutorMask" over the whole screen (overlay 1 leaves the inventory's chest button
// free, since that step lifts nothing), the step's hint, and the hidden pointing hand with its
// animator; and the hand's sprite.
void RegisterTutorTemplates();
