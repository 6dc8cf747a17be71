#include "online/screens/OnlineServerDialog.h"

#include "data/Define.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/Scene_Online.h"
#include "platform/Platform.h"

namespace brisken {

namespace {

constexpr float POP_DELAY = 0.3f;  // the backdrop shows alone first
constexpr float POP_TIME = 0.2f;
constexpr float CLOSE_TIME = 0.3f;

}  // namespace

void OnlineServerDialog::Show(DIALOG_TYPE type, std::string_view text) {
    dialogType = type;
    if (type == DIALOG_TYPE::SERVER_MESSAGE) {
        shownMessage = text;
        // The server's words, never markup.
        if (message) message->SetLiteral(text);
    } else if (type == DIALOG_TYPE::SERVER_ERROR && error) {
        error->SetLiteral(text);
    }
    CancelCall({this, &OnlineServerDialog::Closed});
    Frame.SetActive(true);
    CallAfter(POP_DELAY, {this, &OnlineServerDialog::PopPanel});
}

void OnlineServerDialog::PopPanel() {
    const Node panel = dialog[static_cast<int>(dialogType)];
    Tween::Stop(panel);
    panel.SetLocalScale({0, 0, panel.LocalScale().z});
    Tween::ScaleTo(panel, {X = 1.f, Y = 1.f, TIME = POP_TIME, EASE_TYPE = Ease::easeOutQuad});
    panel.SetActive(true);
}

void OnlineServerDialog::Hide() {
    CancelCall({this, &OnlineServerDialog::PopPanel});
    Tween::ScaleTo(dialog[static_cast<int>(dialogType)],
                   {X = 0.f, Y = 0.f, TIME = POP_TIME, EASE_TYPE = Ease::easeOutQuad});
    Frame.SetActive(false);
    CallAfter(CLOSE_TIME, {this, &OnlineServerDialog::Closed});
}

void OnlineServerDialog::Closed() {
    for (const Node& panel : dialog)
        if (panel) panel.SetActive(false);
}

void OnlineServerDialog::ClickHide() {
    PlayButtonSound();
    Hide();
}

void OnlineServerDialog::ToStart() {
    PlayButtonSound();
    // A notice is to be read, not a stop: once read, the client lets the same notice pass for the rest of the run.
    ZedovNetwork::Instance()->ReadServerMessage(shownMessage);
    // After a sign-up or an update the form stays as it was typed; anywhere else the visit starts over.
    const bool onProfileForm = sceneOnline->StateType == Scene_Online::STATE_TYPE::PROFILE;
    if (!onProfileForm) sceneOnline->ToStart();
    Hide();
}

void OnlineServerDialog::ToTitle() {
    PlayButtonSound();
    sceneOnline->ToTitle();
    Hide();
}

void OnlineServerDialog::LayerEnd() {
    switch (dialogType) {
        case DIALOG_TYPE::SERVER_VERSION: ToTitle(); return;
        case DIALOG_TYPE::SERVER_MESSAGE: ToStart(); return;
        case DIALOG_TYPE::SERVER_ERROR: ClickHide(); return;
    }
}

void OnlineServerDialog::ToMarket() {
    PlayButtonSound();
    // The game runs on no iPhone here, so the other store's page is the one.
    Platform::OpenUrl(Define::URL_ANDROID_STORE());
}

}  // namespace brisken
