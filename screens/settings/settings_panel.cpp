/*
 * Builds the settings canvas in code and wires it to its SettingsHandler. BuildSettingsPanel nests
 * a full-screen panel, a centred box with the controls, and a log-out layer with two dialogs, then
 * hands the handler the objects it works on and binds the buttons to its methods. What the
 * controls show comes from the handler later: version text, account caption and switch positions
 * are only placeholders here. SwitchFace keeps each switch's look in step with its toggle from
 * frame to frame.
 */
#include "screens/settings/settings_panel.h"

#include "core/ui/ui_builder.h"
#include "engine/assets/catalogue.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Zentaly::Screens {
namespace {

using MainApp::Settings::SettingsHandler;

const engine::Color kInk = engine::Color::Hex(0x2B2B3A);
const engine::Color kSoftInk = engine::Color::Hex(0x6A6A7A);
// Positions in the box are offsets from its centre. The switch rows lie 140 apart (190 and 50)
// with switches 110 high, which leaves 30 between them; changing a row or a size means checking
// its neighbours.
constexpr engine::Vec2 kBoxSize{1300, 900};
constexpr float kTitleY = 335;
constexpr float kMusicRowY = 190, kSoundsRowY = 50;
constexpr float kLabelX = -220, kSwitchX = 260;
constexpr engine::Vec2 kSwitchSize{260, 110};
constexpr float kButtonRowY = -110;
constexpr engine::Vec2 kButtonSize{360, 150};
constexpr float kVersionY = -300;
constexpr engine::Vec2 kDialogSize{1000, 560};

std::shared_ptr<engine::Sprite> Sprite(const char* address) {
  return engine::Catalogue::Get().TemplateSprite(address);
}

// Shows a switch's "ON" face with its caption while the switch is on. The toggle itself
// fades only its check graphic, which would leave the caption showing over "OFF".
class SwitchFace : public engine::Component {
 public:
  engine::Handle<engine::Toggle> toggle;
  engine::Handle<engine::Object> onFace;

 protected:
  // Compares the state on each frame instead of listening to onValueChanged, because the handler
  // sets the switches with SetIsOnWithoutNotify, which raises no event. SetActive is called only
  // when face and toggle differ. The component sits on the switch itself, so hiding the face does
  // not stop it.
  void LateUpdate() override {
    if (auto* t = toggle.Get())
      if (auto* face = onFace.Get(); face && face->activeSelf() != t->isOn()) face->SetActive(t->isOn());
  }
};

// An on/off switch: orange "OFF" underneath, the green "ON" face (the toggle's check
// graphic) on top while on.
engine::Toggle& MakeSwitch(engine::Object& parent, std::string name, engine::Vec2 position) {
  engine::Object& obj = Ui::MakeRect(parent, std::move(name), {0.5f, 0.5f}, position, kSwitchSize);
  Ui::AddImage(obj, Sprite("UI/Buttons/Rounded_Orange"), engine::Color::White());
  engine::Object& off = Ui::MakeStretched(obj, "OffLabel");
  Ui::AddText(off, "OFF", 52, engine::Color::White());
  engine::Object& on = Ui::MakeStretched(obj, "Checkmark");
  auto& onImage = Ui::AddImage(on, Sprite("UI/Buttons/Rounded_Green"), engine::Color::White());
  // The green face covers the whole switch, so while on it would catch the touch in place of the
  // image underneath.
  onImage.raycastTarget = false;
  // A child of the green face, so that the caption disappears together with it.
  engine::Object& onLabel = Ui::MakeStretched(on, "OnLabel");
  Ui::AddText(onLabel, "ON", 52, engine::Color::White());
  auto& toggle = obj.AddComponent<engine::Toggle>();
  toggle.graphic = &onImage;
  auto& face = obj.AddComponent<SwitchFace>();
  face.toggle = &toggle;
  face.onFace = on.handle();
  return toggle;
}

engine::Object& MakeLabel(engine::Object& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                          const std::string& text, int fontSize, engine::Color color) {
  engine::Object& obj = Ui::MakeRect(parent, std::move(name), {0.5f, 0.5f}, position, size);
  Ui::AddText(obj, text, fontSize, color);
  return obj;
}

// A message box of the log-out panel with one or two buttons.
engine::Object& MakeDialog(engine::Object& parent, std::string name, const std::string& message) {
  // Both dialogs are centred on the same spot and would overlap; the handler shows one and hides
  // the other.
  engine::Object& box = Ui::MakeRect(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, kDialogSize);
  Ui::AddImage(box, Sprite("UI/Panels/Dialog"), engine::Color::White());
  MakeLabel(box, "Title", {0, 212}, {880, 110}, SettingsHandler::LogOut, 58, engine::Color::White());
  MakeLabel(box, "Message", {0, 50}, {880, 180}, message, 54, kInk);
  return box;
}

}  // namespace

SettingsHandler& BuildSettingsPanel(engine::Object* parent) {
  engine::Object& canvas = Ui::MakeCanvas(parent, "SettingsCanvas", kSettingsCanvasOrder);
  // The handler sits on the canvas and not on the panel, because the panel is switched off while
  // hidden and the handler has to go on running, for instance for the delayed switch to the login
  // scene.
  auto& settings = canvas.AddComponent<SettingsHandler>();

  // The full-screen panel swallows every touch meant for the screen behind it.
  engine::Object& panel = Ui::MakeStretched(canvas, "SettingsPanel");
  // With an alpha of 0 the image cannot be seen; it is there only to be hit.
  Ui::AddImage(panel, nullptr, {0, 0, 0, 0});
  settings.settingsPanel = panel.handle();

  engine::Object& box = Ui::MakeRect(panel, "SettingsBox", {0.5f, 0.5f}, {0, 0}, kBoxSize);
  Ui::AddImage(box, Sprite("UI/Panels/Panel"), engine::Color::White());
  MakeLabel(box, "Title", {0, kTitleY}, {1000, 130}, "Settings", 76, kInk);

  MakeLabel(box, "MusicLabel", {kLabelX, kMusicRowY}, {500, 110}, "Music", 58, kInk);
  auto& music = MakeSwitch(box, "MusicToggle", {kSwitchX, kMusicRowY});
  MakeLabel(box, "SoundsLabel", {kLabelX, kSoundsRowY}, {500, 110}, "Sounds", 58, kInk);
  auto& sounds = MakeSwitch(box, "SoundsToggle", {kSwitchX, kSoundsRowY});
  // The handler skips handles that are not set, so a forgotten assignment raises no error: that
  // switch would just never show its stored state.
  settings.musicToggleBtn = &music;
  settings.soundsToggleBtn = &sounds;
  music.onValueChanged.Add(settings, &SettingsHandler::OnMusicToggled);
  sounds.onValueChanged.Add(settings, &SettingsHandler::OnSoundsToggled);

  // The three buttons stand at -400, 0 and 400 and are 360 wide, which leaves 40 between them. A
  // longer caption has to fit that width.
  auto& support = Ui::MakeButton(box, "SupportButton", {0.5f, 0.5f}, {-400, kButtonRowY}, kButtonSize,
                                 Sprite("UI/Buttons/Rounded_Blue"), engine::Color::White(), "Support", 52);
  support.onClick.Add(settings, &SettingsHandler::OnSupportClicked);
  auto& rate = Ui::MakeButton(box, "RateUsButton", {0.5f, 0.5f}, {0, kButtonRowY}, kButtonSize,
                              Sprite("UI/Buttons/Rounded_Yellow"), engine::Color::White(), "Rate Us", 52);
  rate.onClick.Add(settings, &SettingsHandler::OnRateUsClicked);
  // The handler binds this button's action on every refresh.
  auto& auth =
      Ui::MakeButton(box, "AuthButton", {0.5f, 0.5f}, {400, kButtonRowY}, kButtonSize,
                     Sprite("UI/Buttons/Rounded_Green"), engine::Color::White(), SettingsHandler::LogIn, 52);
  settings.authBtn = &auth;
  // The button's caption is a child named "Text". The handler changes it between "Log In" and "Log
  // Out", so the caption given above lasts only until the first refresh.
  settings.authBtnLabel = auth.object().Find("Text")->GetComponent<engine::Text>();

  // Left empty here; the handler fills in the version in its Start.
  engine::Object& version = MakeLabel(box, "VersionInfo", {0, kVersionY}, {1000, 70}, "", 38, kSoftInk);
  settings.versionInfo = version.GetComponent<engine::Text>();

  // Anchored to the box's (1, 1) corner and moved 40 inwards on both axes, so it follows the
  // corner if the box changes size.
  auto& close = Ui::MakeButton(box, "CloseButton", {1, 1}, {-40, -40}, {120, 120}, Sprite("UI/Buttons/Close"),
                               engine::Color::White());
  close.onClick.Add(settings, &SettingsHandler::HideSettings);

  // The log-out confirmation and its success message, over the whole panel.
  engine::Object& logout = Ui::MakeStretched(panel, "MainLogoutPanel");
  // Half-transparent black over the whole panel: it dims the settings and keeps touches from them
  // while a dialog is open. As a child of the panel it also slides and hides with it.
  Ui::AddImage(logout, nullptr, {0, 0, 0, 0.5f});
  engine::Object& confirm = MakeDialog(logout, "ConfirmLogOutDialog", "Do you want to log out?");
  // Anchored to the middle of the dialog's lower edge. Yes and No stand 220 to either side, so 440
  // apart at a width of 360, with 80 between them; the single OK button of the other dialog sits
  // in the centre.
  auto& yes = Ui::MakeButton(confirm, "YesButton", {0.5f, 0}, {-220, 120}, {360, 140},
                             Sprite("UI/Buttons/Rounded_Green"), engine::Color::White(), "Yes", 52);
  yes.onClick.Add(settings, &SettingsHandler::OnLogOutConfirmed);
  auto& no = Ui::MakeButton(confirm, "NoButton", {0.5f, 0}, {220, 120}, {360, 140},
                            Sprite("UI/Buttons/Rounded_Orange"), engine::Color::White(), "No", 52);
  no.onClick.Add(settings, &SettingsHandler::OnLogOutDenied);
  engine::Object& success = MakeDialog(logout, "LogOutSuccessDialog", "You are logged out.");
  auto& ok = Ui::MakeButton(success, "OkButton", {0.5f, 0}, {0, 120}, {360, 140},
                            Sprite("UI/Buttons/Rounded_Green"), engine::Color::White(), "OK", 52);
  ok.onClick.Add(settings, &SettingsHandler::OnLogOutSuccessClosed);
  settings.mainLogoutPanel = logout.handle();
  settings.confirmLogOutDialog = confirm.handle();
  settings.logOutSuccessDialog = success.handle();
  // Only the outer layer is hidden. The two dialogs inside stay active, since the handler sets
  // both whenever it opens the layer.
  logout.SetActive(false);
  return settings;
}

}  // namespace Zentaly::Screens
