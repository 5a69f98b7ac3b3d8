#include "ui/form/Pellora1.h"

#include <exception>
#include <memory>
#include <utility>

#include "assets/ArrowPictures.h"
#include "assets/EmbeddedJpegs.h"
#include "assets/LevelPictures.h"
#include "assets/TapePictures.h"
#include "ui/board/BoardPositions.h"
#include "ui/pictures/JpegGraphic.h"

namespace pellora::ui {

namespace {

// Colours the layout gives as decimal numbers.
constexpr Color BrightBlue = fromBgr(16750876);  // 28, 153, 255
// The number holds blue in its high byte and red in its low one: 8931840 is 0x884A00, so blue 136,
// green 74, red 0.
constexpr Color DarkBlue = fromBgr(8931840);     // 0, 74, 136
constexpr Color PaleBlue = fromBgr(16771515);    // 187, 233, 255
constexpr Color Lavender = fromBgr(15187638);    // 182, 190, 231
constexpr Color MediumBlue = fromBgr(16083028);  // 84, 104, 245

const FontSpec Arial12{"Arial", 12, false};
const FontSpec Arial15{"Arial", 15, false};

// Decodes a picture ahead of the painting that wants it. One that cannot be decoded now (it is
// damaged, or its decoding was stopped) is left for that painting, which decodes it again or
// reports its error, as it would have without.
void decodeAhead(const Graphic& picture) noexcept {
    // The function is noexcept, so an exception not derived from std::exception would end the
    // program here instead of reaching the caller.
    try {
        picture.decode();
    } catch (const std::exception&) {
    }
}

void place(Control& control, Control& parent, Rect bounds) {
    control.setParent(parent);
    control.setBounds(bounds);
}

void setUpPanel(TPanel& panel, Control& parent, Rect bounds, int bevelWidth, int tabOrder) {
    place(panel, parent, bounds);
    panel.setBevelWidth(bevelWidth);
    panel.setTabOrder(tabOrder);
}

// The title and status strips: dark blue at the edges, bright blue in the middle row.
const GradientLook StripGradient{BrightBlue, DarkBlue, TVrGradDirection::gdUpDownHalf, true};
// The inset panels: pale blue at the top left running to bright blue at the bottom right.
const GradientLook InsetGradient{PaleBlue, BrightBlue, TVrGradDirection::gdChord1, false};

// The bounds are the laid-out ones; the client alignment then ties the gradient to its parent's
// inner area, so it can serve as the background of a whole panel.
void setUpGradient(TVrGradient& gradient, Control& parent, Rect bounds, const GradientLook& look) {
    place(gradient, parent, bounds);
    gradient.setAlign(Align::Client);
    gradient.setStartColor(look.startColor);
    gradient.setEndColor(look.endColor);
    gradient.setDirection(look.direction);
    gradient.setSwapColors(look.swapColors);
}

// Starts from default text options and changes only the fields named here, so any other option
// keeps the default of TfcTextOptions.
void setUpRaisedCaption(TfcLabel& label, Control& parent, Rect bounds, std::string caption,
                        const FontSpec& font) {
    place(label, parent, bounds);
    label.setFont(font);
    label.setFontColor(colors::Silver);
    label.setTransparent(true);
    TfcTextOptions options;
    options.alignment = TfcAlignment::taLeftJustify;
    options.vAlignment = TfcVAlignment::vaTop;
    options.style = TfcTextStyle::fclsRaised;
    options.extrudeEffects.enabled = true;
    options.extrudeEffects.farColor = colors::Blue;
    label.setTextOptions(options);
    label.setCaption(std::move(caption));
}

void setUpLabel(TLabel& label, Control& parent, Rect bounds, std::string caption,
                const FontSpec& font, Color color, TextAlignment alignment = TextAlignment::Left) {
    place(label, parent, bounds);
    label.setFont(font);
    label.setColor(color);
    label.setAlignment(alignment);
    label.setCaption(std::move(caption));
}

// The value passed in is only what the display shows until the game sets another through
// showLedValue.
void setUpLed(TVrNum& led, Control& parent, Rect bounds, int digits, int max, int spacing,
              TVrNumStyle style, TVrPalette palette, int value) {
    place(led, parent, bounds);
    led.setDigits(digits);
    led.setMax(max);
    led.setSpacing(spacing);
    led.setStyle(style);
    led.setPalette(palette);
    led.setColor(colors::Black);
    led.setValue(value);
}

// Gives a control whose left edge stays the width `laidOutWidth` has at 96 dpi, its right edge
// scaled as the layout's edges are.
void setLaidOutWidth(Control& control, int laidOutLeft, int laidOutWidth, DensityScale scale) {
    control.setWidth(scale.of(laidOutLeft + laidOutWidth) - scale.of(laidOutLeft));
}

void setUpGlyphButton(TSpeedButton& button, Control& parent, Rect bounds, Bitmap glyph, bool flat) {
    place(button, parent, bounds);
    button.setFlat(flat);
    button.setGlyph(std::move(glyph));
}

}  // namespace

TForm1::TForm1(const FormServices& services)
    : Form("Form1", services.application),
      fcLabel1("fcLabel1", services.fonts),
      fcLabel2("fcLabel2", services.fonts),
      Label4("Label4", services.fonts),
      Label5("Label5", services.fonts),
      Label6("Label6", services.fonts),
      Label7("Label7", services.fonts),
      xSound("xSound", services.fonts),
      Label3("Label3", services.fonts),
      Label1("Label1", services.fonts),
      Label2("Label2", services.fonts),
      B_start("B_start", services.fonts),
      services_(services),
      background_(services.files, services.decodeBreaks),
      TapeButtons{nullptr, &r1, &r2,  &r3,  &r4,  &r5,  &r6, &r7,
                  &r8,     &r9, &r10, &r11, &r12, &r13, &r14},
      game_(*this, services.platform, services.progress, services.random) {
    setFont(Arial12);
    setColor(colors::BtnFace);
    resize(LaidOutClientSize);

    setUpPanel(Panel1, *this, {0, 0, 802, 61}, 3, 0);
    Panel1.setAlign(Align::Top);
    setUpPanel(Panel2, *this, {0, 463, 802, 72}, 3, 1);
    Panel2.setAlign(Align::Client);
    setUpPanel(Panel3, *this, {0, 61, 802, 402}, 1, 2);
    Panel3.setAlign(Align::Top);

    layOutTitleStrip();
    layOutStatusStrip();
    layOutBoard();
    layOutClicksPanel();
    layOutLevelPanel();
    layOutArrowPad();
    connectHandlers();
    connectKeys();
}

TForm1::~TForm1() = default;

void TForm1::layOutTitleStrip() {
    setUpGradient(VrGradient1, Panel1, {3, 3, 796, 55}, StripGradient);
    setUpRaisedCaption(fcLabel1, Panel1, {40, 4, 237, 55}, "Pellora", {"Arial Black", 32, false});
    setUpRaisedCaption(fcLabel2, Panel1, {684, 22, 99, 34}, "by Ombrask", {"Arial", 21, false});
}

// Label5 and Label7 hold the changing values, and showStatus later replaces the captions given
// here. Label4 and Label6 are their fixed texts.
void TForm1::layOutStatusStrip() {
    setUpGradient(VrGradient2, Panel2, {3, 3, 796, 66}, StripGradient);
    setUpLabel(Label4, Panel2, {96, 28, 88, 15}, "unlocked levels:", Arial12, colors::White);
    setUpLabel(Label5, Panel2, {191, 26, 8, 17}, "1", Arial15, colors::White);
    setUpLabel(Label6, Panel2, {272, 28, 78, 15}, "highest score:", Arial12, colors::White);
    setUpLabel(Label7, Panel2, {355, 26, 32, 17}, "1000", Arial15, colors::White);
    place(xSound, Panel2, {654, 30, 97, 13});
    xSound.setCaption("sound effects");
    // Sound effects start switched on; soundEffectsOn reads this box each time it is asked, so a
    // change by the player counts from the next question.
    xSound.setChecked(true);
    xSound.setColor(BrightBlue);
    xSound.setFont(Arial12);
    xSound.setFontColor(colors::White);
    xSound.setTabOrder(0);
    xSound.setTabStop(true);
}

void TForm1::layOutBoard() {
    // The laid-out background is a small picture in the corner; the start-up makes it fill
    // the board.
    place(Image1, Panel3, {656, 5, 44, 56});
    Image1.setPicture(
        std::make_shared<JpegGraphic>(JpegGraphic::fromBytes(assets::defaultBackgroundJpeg())));

    // One rod picture serves all four rod controls, so it is decoded once.
    const auto rod = std::make_shared<JpegGraphic>(JpegGraphic::fromBytes(assets::rodJpeg()));
    place(Image2, Panel3, {686, 53, 26, 50});
    place(pBar1, Panel3, {UpperRodLeft, 53, 550, 50});
    place(pBar2, Panel3, {1, 191, 640, 50});
    place(pBar3, Panel3, {686, 191, 115, 50});
    for (TImage* bar : {&Image2, &pBar1, &pBar2, &pBar3})
        bar->setPicture(rod);

    for (model::TapeId tape = 1; tape <= model::MaxTapes; ++tape) {
        const Point at = laidOutTapeTopLeft(tape);
        // Each tape's picture is made for its button alone, which keeps the one copy of it,
        // and only once the tape is first shown: a game of few tapes never makes the others.
        TSpeedButton& button = tapeButton(tape);
        place(button, Panel3, {at.x, at.y, TapeButtonWidth, TapeButtonHeight});
        button.setFlat(true);
        button.setGlyphMaker([tape] { return assets::buildTapePicture(tape); });
    }

    place(Image5, Panel3, {TargetStripLeft, 276, 616, 125});
    setTargetStripTapes(model::MaxTapes);

    setUpPanel(Panel4, Panel3, {712, 0, 89, 141}, 1, 0);
    setUpPanel(Panel5, Panel3, {0, 0, 92, 157}, 1, 1);
    setUpPanel(Panel6, Panel3, {620, 276, 181, 126}, 1, 2);
}

void TForm1::layOutClicksPanel() {
    setUpGradient(VrGradient3, Panel4, {1, 1, 87, 139}, InsetGradient);
    place(VrClock1, Panel4, {6, 7, 77, 26});
    VrClock1.setStyle(TVrNumStyle::ns11x20);
    VrClock1.setPalette({colors::Blue, colors::Aqua});
    VrClock1.setColor(colors::Black);
    VrClock1.settingsLoaded(services_.timeOfDay);
    setUpLabel(Label3, Panel4, {9, 84, 76, 15}, "CLICKS LEFT", Arial12, colors::Blue,
               TextAlignment::Centre);
    setUpLed(vcLeft, Panel4, {8, 101, 76, 26}, 3, model::ClicksLeftMax, 4, TVrNumStyle::ns13x24,
             {colors::Olive, colors::Yellow}, 50);
}

// The level and score shown here, 1 and 2342, are starting figures that showLedValue overwrites.
void TForm1::layOutLevelPanel() {
    setUpGradient(VrGradient4, Panel5, {1, 1, 90, 155}, InsetGradient);
    setUpLed(vLevel, Panel5, {8, 78, 77, 26}, 2, model::LevelMax, 2, TVrNumStyle::ns13x24,
             {colors::Green, colors::Lime}, 1);
    setUpLed(vScore, Panel5, {8, 124, 77, 26}, 5, model::ScoreMax, 2, TVrNumStyle::ns11x20,
             {colors::Green, colors::Lime}, 2342);
    setUpLabel(Label1, Panel5, {29, 60, 37, 15}, "LEVEL", Arial12, colors::Blue,
               TextAlignment::Centre);
    setUpLabel(Label2, Panel5, {24, 108, 43, 15}, "SCORE", Arial12, colors::Blue);
    setUpGlyphButton(SpeedButton1, Panel5, {5, 58, 20, 20},
                     assets::buildLevelPicture(assets::LevelStep::Down), true);
    setUpGlyphButton(SpeedButton2, Panel5, {69, 58, 20, 20},
                     assets::buildLevelPicture(assets::LevelStep::Up), true);
    place(B_start, Panel5, {8, 8, 77, 41});
    B_start.setCaption("START");
    B_start.setColor(Lavender);
    B_start.setFont({"Arial", 19, true});
    B_start.setFontColor(MediumBlue);
    B_start.setBevelSize(4);
    B_start.setTabOrder(0);
    B_start.setTabStop(true);
}

// The buttons stand on a grid with a step of 48, which leaves 8 pixels between the 40-wide
// squares: columns at 11, 59 and 107, rows at 11 and 59. The B1 pair takes the top row, the B2
// pair the bottom row and the B3 pair the middle column.
void TForm1::layOutArrowPad() {
    setUpGradient(VrGradient5, Panel6, {1, 1, 179, 124}, InsetGradient);
    using assets::Arrow;
    using assets::buildArrowPicture;
    setUpGlyphButton(B2_left, Panel6, {11, 59, 40, 40}, buildArrowPicture(Arrow::Left), false);
    setUpGlyphButton(B2_right, Panel6, {107, 59, 40, 40}, buildArrowPicture(Arrow::Right), false);
    setUpGlyphButton(B3_up, Panel6, {59, 11, 40, 40}, buildArrowPicture(Arrow::Up), false);
    setUpGlyphButton(B3_down, Panel6, {59, 59, 40, 40}, buildArrowPicture(Arrow::Down), false);
    setUpGlyphButton(B1_left, Panel6, {11, 11, 40, 40}, buildArrowPicture(Arrow::Left), false);
    setUpGlyphButton(B1_right, Panel6, {107, 11, 40, 40}, buildArrowPicture(Arrow::Right), false);
}

// Each lambda keeps a plain pointer to this form, so the form must stay at its address for as long
// as an event can fire. Nothing runs here; the game's startUp waits for the activation event.
void TForm1::connectHandlers() {
    onActivate = [this] { FormActivate(); };
    B_start.onClick = [this] { B_startClick(); };
    SpeedButton1.onClick = [this] { SpeedButton1Click(); };
    SpeedButton2.onClick = [this] { SpeedButton2Click(); };
    B1_left.onClick = [this] { B1_leftClick(); };
    B1_right.onClick = [this] { B1_rightClick(); };
    B2_left.onClick = [this] { B2_leftClick(); };
    B2_right.onClick = [this] { B2_rightClick(); };
    B3_up.onClick = [this] { B3_upClick(); };
    B3_down.onClick = [this] { B3_downClick(); };
}

void TForm1::connectKeys() {
    // For players without a mouse. The arrow pad twice, each in its own shape: the keypad's
    // 7 8 9 above its 1 2 3, and Q W E above A S D, by their places, whatever letters the layout
    // prints on them.
    // clang-format off
    const std::pair<KeyPlace, TSpeedButton*> pad[] = {
        {KeyPlace::Keypad7, &B1_left}, {KeyPlace::Keypad8, &B3_up},   {KeyPlace::Keypad9, &B1_right},
        {KeyPlace::Keypad1, &B2_left}, {KeyPlace::Keypad2, &B3_down}, {KeyPlace::Keypad3, &B2_right},
        {KeyPlace::Q, &B1_left},       {KeyPlace::W, &B3_up},         {KeyPlace::E, &B1_right},
        {KeyPlace::A, &B2_left},       {KeyPlace::S, &B3_down},       {KeyPlace::D, &B2_right},
    };
    // clang-format on
    for (const auto& [place, button] : pad)
        shortcuts().add(place, *button);
    // START and the level steps beside the keypad, and by their labels on the main block: N for
    // a new game, the minus and plus keys for the level down and up ("=" is where US layouts
    // print "+").
    shortcuts().add(KeyPlace::Keypad0, B_start);
    shortcuts().add(KeyPlace::KeypadMinus, SpeedButton1);
    shortcuts().add(KeyPlace::KeypadPlus, SpeedButton2);
    shortcuts().add(U'n', B_start);
    shortcuts().add(U'-', SpeedButton1);
    shortcuts().add(U'+', SpeedButton2);
    shortcuts().add(U'=', SpeedButton2);
}

void TForm1::showDeal(const model::Board& board) {
    for (model::TapeId tape = 1; tape <= model::MaxTapes; ++tape)
        tapeButton(tape).setVisible(tape <= board.N);
    setLaidOutWidth(pBar1, UpperRodLeft, upperRodWidth(board.N), densityScale());
    using model::PlaceKind;
    for (int p = 1; p <= board.TopRod.count; ++p)
        placeTape(board.TopRod.at(p), {PlaceKind::TopRod, p});
    for (int p = 1; p <= board.BottomRod.count; ++p)
        placeTape(board.BottomRod.at(p), {PlaceKind::BottomRod, p});
    for (int p = 1; p <= board.SideRod.count; ++p)
        placeTape(board.SideRod.at(p), {PlaceKind::SideRod, p});
}

void TForm1::placeTape(model::TapeId tape, model::Place place) {
    const Point at = tapeButtonTopLeft(place);
    tapeButton(tape).setBounds(
        densityScale().of(Rect{at.x, at.y, TapeButtonWidth, TapeButtonHeight}));
}

void TForm1::setTargetStripTapes(int n) {
    const int width = targetStripWidth(n);
    const DensityScale scale = densityScale();
    if (Image5.picture() != nullptr &&
        Image5.width() == scale.of(TargetStripLeft + width) - scale.of(TargetStripLeft))
        return;
    setLaidOutWidth(Image5, TargetStripLeft, width, scale);
    // Only the cells of the tapes in play are decoded: a level-1 game shows five of the fourteen.
    Image5.setPicture(
        std::make_shared<JpegGraphic>(JpegGraphic::fromBytes(assets::targetStripJpeg(), width)));
}

// Replaces the small corner bounds from layOutBoard with the whole board area.
void TForm1::fillBoardWithBackground() {
    Image1.setAlign(Align::Client);
}

void TForm1::loadBackground(const std::string& fileName) {
    // Held while the file is looked at, so that a prepared picture of it is taken as it is.
    const std::shared_ptr<JpegGraphic> prepared = std::exchange(preparedBackground_, nullptr);
    Image1.setPicture(background_.load(fileName, backgroundRows()));
}

int TForm1::backgroundRows() const {
    // The board clips its background to its own height, however wide the window grows; at a
    // higher density it shows the rows it shows at 96 dpi, enlarged.
    return densityScale().sourceLengthOf(Panel3.height());
}

bool TForm1::prepareBackground(const std::string& fileName) {
    try {
        preparedBackground_ = background_.load(fileName, backgroundRows());
    } catch (const std::exception&) {
        // Loaded again by the start-up, which reports the error.
        return false;
    }
    decodeAhead(*preparedBackground_);
    return true;
}

// Needs the constructor's layout to have run: both images received their pictures in layOutBoard,
// and those pointers are dereferenced here without a test.
void TForm1::preparePictures() {
    // First, as it sets the target strip to the start-up's game.
    game_.prepareStartUp();
    // Image2's picture is the one all four rods share; Image5 shows the target strip.
    for (const TImage* image : {&Image2, &Image5})
        decodeAhead(*image->picture());
}

void TForm1::showLedValue(game::LedValue which, int value) {
    switch (which) {
        case game::LedValue::ClicksLeft:
            vcLeft.setValue(value);
            break;
        case game::LedValue::Level:
            vLevel.setValue(value);
            break;
        case game::LedValue::Score:
            vScore.setValue(value);
            break;
    }
}

// Any label other than UnlockedLevels goes to Label7, so a new StatusLabel value would overwrite
// the highest score unless it gets a case of its own.
void TForm1::showStatus(game::StatusLabel which, const std::string& text) {
    (which == game::StatusLabel::UnlockedLevels ? Label5 : Label7).setCaption(text);
}

// Covers both rows' left and right arrows together. The lift's B3_up and B3_down are left as they
// are.
void TForm1::setHorizontalArrowsEnabled(bool enabled) {
    for (TSpeedButton* arrow : {&B1_left, &B1_right, &B2_left, &B2_right})
        arrow->setEnabled(enabled);
}

bool TForm1::soundEffectsOn() const {
    return xSound.checked();
}

// Plays without looking at the xSound box; a caller that should respect it has to ask
// soundEffectsOn first.
void TForm1::playSound(const std::filesystem::path& fullPath) {
    services_.sound.play(fullPath.string());
}

void TForm1::showNotice(const std::string& text) {
    services_.showNotice(text);
}

}  // namespace pellora::ui
