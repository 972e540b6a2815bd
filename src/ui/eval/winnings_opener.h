#pragma once
// Opens the winnings of the tips shown (the evaluation button, and an update that found a win in the
// list): the view shown is evaluated again first, so no count of tips no longer on the screen (a list left
// for the slate, rows replaced by a load) reaches the window. The quotes come from the draw server and through the proxy as the Internet page names them when
// the window opens.
#include <QObject>

class DatePicker;
class DrawHistory;
class ListViewController;
class ModalSeam;
class QLineEdit;
class SlateController;

struct WinningsSources {
    SlateController& slate;  // the class counts of its last evaluation
    ListViewController& listView;  // which view is shown, evaluated again before the window opens
    DrawHistory& history;    // the era of the draw, for what random tips would have won
    DatePicker* drawDate;  // the draw the quotes are for
    QLineEdit* drawServer;
    QLineEdit* proxyHost;
    QLineEdit* proxyPort;
    ModalSeam& seam;
};

class WinningsOpener : public QObject {
    Q_OBJECT
public:
    // The window sizes the winnings window by its own height.
    WinningsOpener(const WinningsSources& sources, QWidget* window);

public slots:
    void open();

private:
    WinningsSources s_;
    QWidget* window_;
};
