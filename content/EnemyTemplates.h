#pragma once

// Resource paths of the enemies' content. The enemy templates themselves are "Enemies/" plus the
// EnemyType's name (the configuration asset refers to them by those paths).
inline constexpr const char* ENEMY_TEMPLATES_PATH = "Enemies/";
inline constexpr const char* ARROW_TEMPLATE_PATH = "Enemies/Arrow";
inline constexpr const char* ENEMY_PARTS_PATH = "Enemies/Parts/";
// The tutorial's enemy: a weak peasant with a club that drops the tutorial's two axes.
inline constexpr const char* TUTOR_ENEMY_TEMPLATE_PATH = "Enemies/Tutor/PeasantWithClub";
// The floating damage number, the template of SceneObjectsHolder::DamageFlyInfoPool.
inline constexpr const char* DAMAGE_FLY_INFO_TEMPLATE_PATH = "Battle/DamageFlyInfo";

// Registers the seven enemy templates (stat table, animator, agent, health bar, blink, body parts
// with their loose ragdoll copies, and an arrow pool for the ranged kinds), the tutorial's enemy,
// the arrow, the body part copies, their sprites and the damage-number template.
void RegisterEnemyTemplates();
