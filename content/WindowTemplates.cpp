/*
 * Builds the run HUD, the dialog, the win and defeat windows and the upgrade window, and registers
 * a template for each. A builder makes a screen root, places the parts on it, collects the ones
 * the view works with in the view's Settings, and adds the view component with them. Settings must
 * therefore be complete before the view is added. Finish comes last and hands back the root
 * switched off.
 */
#include "content/WindowTemplates.h"

#include "UI/Huds/UpgradePlayerWindow/UpgradePlayerWindowView.h"
#include "UI/Windows/DialogPopUpWindow/DialogPopUpWindowView.h"
#include "UI/Windows/LooseWindow/LooseWindowView.h"
#include "UI/Windows/RunHud/RunHudView.h"
#include "UI/Windows/WinWindow/WinWindowView.h"
#include "content/ScreenParts.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

using screenparts::ButtonAt;
using screenparts::Label;
using screenparts::Panel;

constexpr eng::Color PANEL_COLOR{0.12f, 0.1f, 0.08f, 0.92f};
constexpr eng::Color OK_COLOR{0.25f, 0.6f, 0.3f, 1.0f};
constexpr eng::Color CANCEL_COLOR{0.6f, 0.25f, 0.2f, 1.0f};
constexpr eng::Color UPGRADE_COLOR{0.75f, 0.55f, 0.2f, 1.0f};
constexpr eng::Color PLAY_COLOR{0.2f, 0.45f, 0.75f, 1.0f};

// The view's root stays hidden until a mediator shows it.
eng::SceneObject* Finish(eng::SceneObject* root) {
    // Deactivating comes after the whole tree is built, and since the root is the parent of every
    // part, this one call hides them all.
    root->SetActive(false);
    return root;
}

// A button with its caption across its middle.
eng::Button* CaptionedButton(const char* name, eng::SceneObject* parent, glm::vec2 center, glm::vec2 size,
                             eng::Color color, const char* caption) {
    // The caption is a child of the button, so its centre is measured from the button's own
    // lower-left corner: for a size of {320, 140} it is {160, 70}. Labels let the pointer through,
    // so a tap on the text still reaches the button behind it.
    eng::Button* button = ButtonAt(name, parent, center, size, color);
    Label("Caption", button->gameObject(), size * 0.5f, size, caption);
    return button;
}

eng::SceneObject* BuildRunHud() {
    eng::SceneObject* root = screenparts::ScreenRoot("RunHud");
    eng::SceneObject* bar =
        Panel("RunHealthBar", root, RunHudLayout::HEALTH_CENTER, RunHudLayout::HEALTH_SIZE, {0.2f, 0.05f, 0.05f, 1.0f});
    RunHudView::Settings s;
    // The range of 0 to 1 means the slider takes health as a fraction, not as points.
    s.healthSlider = bar->AddComponent<eng::Slider>();
    s.healthSlider->SetMinValue(0.0f);
    s.healthSlider->SetMaxValue(1.0f);
    // The text shares the bar's rectangle but is a child of the root, not of the bar. It starts
    // empty.
    s.healthText = Label("RunHealthText", root, RunHudLayout::HEALTH_CENTER, RunHudLayout::HEALTH_SIZE);
    root->AddComponent<RunHudView>(s);
    return Finish(root);
}

// The common backdrop of the dialog and the win and defeat windows. It spans x 110 to 970 and y
// 660 to 1260, which holds the message area (y 920 to 1220) and the button row (y 720 to 860)
// without the two touching.
eng::SceneObject* MessagePanel(eng::SceneObject* root) {
    return Panel("Panel", root, MessageWindowLayout::PANEL_CENTER, MessageWindowLayout::PANEL_SIZE, PANEL_COLOR);
}

eng::SceneObject* BuildDialogPopUpWindow() {
    eng::SceneObject* root = screenparts::ScreenRoot("DialogPopUpWindow");
    MessagePanel(root);
    DialogPopUpWindowView::Settings s;
    s.messageText = Label("Message", root, MessageWindowLayout::MESSAGE_CENTER, MessageWindowLayout::MESSAGE_SIZE);
    // The two buttons lie evenly about the middle of the screen: Ok covers x 185 to 505 and Cancel
    // x 575 to 895, leaving 70 pixels between them.
    s.okButton = CaptionedButton("OkButton", root, MessageWindowLayout::DIALOG_OK_CENTER,
                                 MessageWindowLayout::BUTTON_SIZE, OK_COLOR, "OK");
    s.cancelButton = CaptionedButton("CancelButton", root, MessageWindowLayout::DIALOG_CANCEL_CENTER,
                                     MessageWindowLayout::BUTTON_SIZE, CANCEL_COLOR, "CANCEL");
    root->AddComponent<DialogPopUpWindowView>(s);
    return Finish(root);
}

// The win and defeat windows: a title and one Ok button.
template <class TView>
eng::SceneObject* BuildOkWindow(const char* name, const char* title) {
    eng::SceneObject* root = screenparts::ScreenRoot(name);
    MessagePanel(root);
    Label("Title", root, MessageWindowLayout::MESSAGE_CENTER, MessageWindowLayout::MESSAGE_SIZE, title);
    // TView needs a nested Settings type with an okButton member, and must be constructible as a
    // component from it. The title is not passed on, so its text stays as given here.
    typename TView::Settings s;
    s.okButton = CaptionedButton("OkButton", root, MessageWindowLayout::OK_CENTER, MessageWindowLayout::BUTTON_SIZE,
                                 OK_COLOR, "OK");
    root->AddComponent<TView>(s);
    return Finish(root);
}

// An upgrade button: its name on top, the bought amount in the middle, the price below.
eng::Button* UpgradeButton(const char* name, eng::SceneObject* root, glm::vec2 center, const char* caption,
                           eng::Text*& amount, eng::Text*& cost) {
    // The offsets below assume a button tall enough for three rows. At the current height of 380
    // the caption covers y 280 to 360, the amount 140 to 240 and the cost 20 to 100.
    const glm::vec2 size = UpgradePlayerWindowLayout::UPGRADE_BUTTON_SIZE;
    eng::Button* button = ButtonAt(name, root, center, size, UPGRADE_COLOR);
    eng::SceneObject* o = button->gameObject();
    Label("Caption", o, {size.x * 0.5f, size.y - 60.0f}, {size.x, 80.0f}, caption);
    // Both labels are returned through the reference parameters, which lets the caller pass fields
    // of its Settings directly. The zeros are only starting text.
    amount = Label("Amount", o, size * 0.5f, {size.x, 100.0f}, "0");
    cost = Label("Cost", o, {size.x * 0.5f, 60.0f}, {size.x, 80.0f}, "0");
    return button;
}

eng::SceneObject* BuildUpgradePlayerWindow() {
    eng::SceneObject* root = screenparts::ScreenRoot("UpgradePlayerWindow");
    Panel("Panel", root, UpgradePlayerWindowLayout::PANEL_CENTER, UpgradePlayerWindowLayout::PANEL_SIZE, PANEL_COLOR);
    Label("Title", root, {540.0f, 1450.0f}, {800.0f, 100.0f}, "UPGRADES");
    UpgradePlayerWindowView::Settings s;
    // Each call fills three fields of the settings: the button it returns and the two labels it
    // writes. The buttons cover x 110 to 490 and 590 to 970, so scaled about their centres they
    // would meet at roughly 1.26 times their size.
    s.healthButton = UpgradeButton("HealthButton", root, UpgradePlayerWindowLayout::HEALTH_BUTTON_CENTER, "HEALTH",
                                   s.healthAmountText, s.healthCostText);
    s.damageButton = UpgradeButton("DamageButton", root, UpgradePlayerWindowLayout::DAMAGE_BUTTON_CENTER, "DAMAGE",
                                   s.damageAmountText, s.demageTextCostText);
    // Made with ButtonAt rather than CaptionedButton because the view needs the label on it, and
    // CaptionedButton does not give its caption back.
    s.playButton = ButtonAt("PlayButton", root, UpgradePlayerWindowLayout::PLAY_BUTTON_CENTER,
                            UpgradePlayerWindowLayout::PLAY_BUTTON_SIZE, PLAY_COLOR);
    const glm::vec2 playSize = UpgradePlayerWindowLayout::PLAY_BUTTON_SIZE;
    s.locationIndexText = Label("StageText", s.playButton->gameObject(), playSize * 0.5f, playSize);
    root->AddComponent<UpgradePlayerWindowView>(s);
    return Finish(root);
}

}  // namespace

void RegisterWindowTemplates() {
    // The resource path carries the "UiElements/" prefix, while the template's own name does not.
    eng::Resources::RegisterTemplate("UiElements/RunHud", eng::Template::Make("RunHud", BuildRunHud));
    eng::Resources::RegisterTemplate("UiElements/DialogPopUpWindow",
                                     eng::Template::Make("DialogPopUpWindow", BuildDialogPopUpWindow));
    // The win and defeat builders take arguments, so they are wrapped in lambdas; the others are
    // passed as plain functions.
    eng::Resources::RegisterTemplate("UiElements/WinWindow", eng::Template::Make("WinWindow", [] {
                                         return BuildOkWindow<WinWindowView>("WinWindow", "VICTORY");
                                     }));
    eng::Resources::RegisterTemplate("UiElements/LooseWindow", eng::Template::Make("LooseWindow", [] {
                                         return BuildOkWindow<LooseWindowView>("LooseWindow", "DEFEAT");
                                     }));
    eng::Resources::RegisterTemplate("UiElements/UpgradePlayerWindow",
                                     eng::Template::Make("UpgradePlayerWindow", BuildUpgradePlayerWindow));
}
