#pragma once

#include "state/StateRecords.h"
#include "ui/MenuSkin.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <filesystem>
#include <optional>
#include <string>

class ImageControl;
class QLabel;
class TForm14;
class TForm9;

// The main menu, the program's main window: four picture buttons over the menu picture, shaped by its
// fuchsia see-through colour. It reads the start record and the menu skin, whose fonts it keeps on
// hidden labels for the other windows.
class TForm8 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm8(std::filesystem::path directory = ".", QWidget* parent = nullptr);

    // The windows the menu opens; they are created after it, as every window is.
    void setDialogs(TForm9& credits, TForm14& nameEntry);

    void newGame();
    void loadGame();
    void showCredits();
    // Ends the program at once.
    void exitProgram();

    ImageControl* Image1;
    ImageControl* Image2;
    ImageControl* Image4;
    ImageControl* Image3;
    ImageControl* Image5;
    ImageControl* Image6;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* ffa;
    QLabel* font_verze;
    QLabel* font_odkaz;
    QLabel* font_save;
    QLabel* font_savenadpis;

    MenuSkin skin;
    GameSetup setup{}; // all zero when the start record could not be read
    bool setupRead = false;

  signals:
    // A new game starts (nothing is to be loaded). `playerName` is the name typed in the name entry
    // (Windows-1250), empty when the game does not ask for one.
    void newGameStarted(const std::string& playerName);
    // The list of saved positions is to be shown.
    void loadGameChosen();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    struct PictureButton {
        ImageControl* image;
        const char* normalName;
        const char* litName;
        QPixmap normal{};
        std::optional<QPixmap> lit{}; // read the first time the button lights up
        bool highlighted = false;
    };

    void createMenu();
    void loadPictures();
    void applySkin();
    void showGameTitle();
    void highlight(PictureButton& button);
    void clearHighlights();
    bool asksName() const;

    std::filesystem::path m_directory;
    std::array<PictureButton, 4> m_buttons;
    TForm9* m_credits = nullptr;
    TForm14* m_nameEntry = nullptr;
};
