#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/FileAccess.h"
#include "game/GameFlow.h"
#include "game/GamePlatform.h"
#include "game/GameScreen.h"
#include "game/ProgressStore.h"
#include "model/Commands.h"
#include "model/RandomSource.h"
#include "ui/form/ShownPictureFile.h"
#include "ui/sound/SoundPlayer.h"
#include "ui/text/Font.h"
#include "ui/toolkit/Application.h"
#include "ui/toolkit/Form.h"
#include "ui/toolkit/controls/CheckBox.h"
#include "ui/toolkit/controls/Image.h"
#include "ui/toolkit/controls/Label.h"
#include "ui/toolkit/controls/Panel.h"
#include "ui/toolkit/controls/SpeedButton.h"
#include "ui/widgets/TColorButton.h"
#include "ui/widgets/TVrClock.h"
#include "ui/widgets/TVrGradient.h"
#include "ui/widgets/TVrNum.h"
#include "ui/widgets/TfcLabel.h"

namespace pellora::ui {

using TPanel = Panel;
using TImage = Image;
using TSpeedButton = SpeedButton;
using TLabel = Label;
using TCheckBox = CheckBox;

// What the main window needs from the system; production and tests hand in their own.
struct FormServices {
    Application& application;
    FontProvider& fonts;
    SoundPlayer& sound;
    game::GamePlatform& platform;
    game::ProgressStore& progress;
    model::RandomSource& random;
    // The modal notice box; returns when the player has dismissed it.
    std::function<void(const std::string&)> showNotice;
    // Read once, when the window is built, for the clock display.
    TimeOfDaySource timeOfDay;
    // Where the level backgrounds are read from, and the breaks their decoding takes.
    base::FileAccess& files;
    const DecodeBreaks& decodeBreaks;
};

// The game's one window: title strip, board and status strip with their 54 controls, and the
// handlers that connect them to the game.
class TForm1 : public Form, private game::GameScreen {
  public:
    static constexpr Size LaidOutClientSize{802, 535};
    static constexpr Size OuterSize{810, 562};
    static constexpr const char* Caption = " Pellora";

    explicit TForm1(const FormServices& services);
    ~TForm1() override;

    // Controls on the window.
    TPanel Panel1{"Panel1"};
    TPanel Panel2{"Panel2"};
    TPanel Panel3{"Panel3"};
    // On Panel1, the title strip.
    TVrGradient VrGradient1{"VrGradient1"};
    TfcLabel fcLabel1;
    TfcLabel fcLabel2;
    // On Panel2, the status strip.
    TVrGradient VrGradient2{"VrGradient2"};
    TLabel Label4;
    TLabel Label5;
    TLabel Label6;
    TLabel Label7;
    TCheckBox xSound;
    // On Panel3, the board, from the bottom of the stack up.
    TImage Image1{"Image1"};
    TImage Image2{"Image2"};
    TImage pBar1{"pBar1"};
    TImage pBar2{"pBar2"};
    TImage pBar3{"pBar3"};
    TSpeedButton r1{"r1"}, r2{"r2"}, r3{"r3"}, r4{"r4"}, r5{"r5"}, r6{"r6"}, r7{"r7"};
    TSpeedButton r8{"r8"}, r9{"r9"}, r10{"r10"}, r11{"r11"}, r12{"r12"}, r13{"r13"}, r14{"r14"};
    TImage Image5{"Image5"};
    TPanel Panel4{"Panel4"};
    TPanel Panel5{"Panel5"};
    TPanel Panel6{"Panel6"};
    // On Panel4, clicks left.
    TVrGradient VrGradient3{"VrGradient3"};
    TVrClock VrClock1{"VrClock1"};
    TLabel Label3;
    TVrNum vcLeft{"vcLeft"};
    // On Panel5, START, level and score.
    TVrGradient VrGradient4{"VrGradient4"};
    TVrNum vLevel{"vLevel"};
    TVrNum vScore{"vScore"};
    TLabel Label1;
    TLabel Label2;
    TSpeedButton SpeedButton1{"SpeedButton1"};
    TSpeedButton SpeedButton2{"SpeedButton2"};
    TColorButton B_start;
    // On Panel6, the arrow pad.
    TVrGradient VrGradient5{"VrGradient5"};
    TSpeedButton B2_left{"B2_left"};
    TSpeedButton B2_right{"B2_right"};
    TSpeedButton B3_up{"B3_up"};
    TSpeedButton B3_down{"B3_down"};
    TSpeedButton B1_left{"B1_left"};
    TSpeedButton B1_right{"B1_right"};

    // The handlers of the window's events.
    void FormActivate() { game_.startUp(); }
    void B_startClick() { game_.startGame(); }
    void SpeedButton1Click() { game_.levelDown(); }
    void SpeedButton2Click() { game_.levelUp(); }
    // B1 works on the upper row, B2 on the lower row, B3 moves the lift.
    void B1_leftClick() { game_.press(model::Command::UpperRowLeft); }
    void B1_rightClick() { game_.press(model::Command::UpperRowRight); }
    void B2_leftClick() { game_.press(model::Command::LowerRowLeft); }
    void B2_rightClick() { game_.press(model::Command::LowerRowRight); }
    void B3_upClick() { game_.press(model::Command::LiftUp); }
    void B3_downClick() { game_.press(model::Command::LiftDown); }

    // Shows the picture file `fileName` on the board by the rules every level's background file
    // meets; where it fails them, throws their error and the board keeps what it showed.
    void showBackgroundFile(const std::string& fileName) { loadBackground(fileName); }

    // Before the window exists, while the display opens: decodes the pictures of the first frame
    // (the rods, the target strip and the start-up's background), which would otherwise keep
    // it waiting. A picture that cannot be decoded yet is decoded, or its error reported, by
    // the first painting and the start-up, as it would have been without.
    void preparePictures();

    // On the program's way out: a win's values not saved yet are saved now.
    void saveUnsavedProgress() { game_.saveUnsavedProgress(); }

    const game::GameFlow& game() const { return game_; }
    // The button that draws tape k, 1 … 14.
    TSpeedButton& tapeButton(model::TapeId tape) const { return *TapeButtons[tape]; }

  private:
    void layOutTitleStrip();
    void layOutStatusStrip();
    void layOutBoard();
    void layOutClicksPanel();
    void layOutLevelPanel();
    void layOutArrowPad();
    void connectHandlers();
    void connectKeys();
    // How many rows of a background picture the board can show.
    int backgroundRows() const;

    // What the game asks of the window.
    void showDeal(const model::Board& board) override;
    void placeTape(model::TapeId tape, model::Place place) override;
    void setTargetStripTapes(int n) override;
    void fillBoardWithBackground() override;
    void loadBackground(const std::string& fileName) override;
    bool prepareBackground(const std::string& fileName) override;
    void showLedValue(game::LedValue which, int value) override;
    void showStatus(game::StatusLabel which, const std::string& text) override;
    void setHorizontalArrowsEnabled(bool enabled) override;
    bool soundEffectsOn() const override;
    void playSound(const std::filesystem::path& fullPath) override;
    void showNotice(const std::string& text) override;

    FormServices services_;
    ShownPictureFile background_;
    // A background read and decoded ahead, held until the board shows it.
    std::shared_ptr<JpegGraphic> preparedBackground_;
    std::array<TSpeedButton*, 15> TapeButtons{};  // index 0 unused
    game::GameFlow game_;
};

}  // namespace pellora::ui
