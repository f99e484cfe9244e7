// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A light that comes in from beyond an edge of the screen, recorded and
// played through a whole run: the pointer and every button are read back
// from the X server after each frame.
#include <QGraphicsView>
#include <QImage>

#include "store/conf_file.h"
#include "support/highgui_window.h"
#include "support/synthetic_video.h"
#include "support/tracking_fixture.h"
#include "support/x_clients.h"
#include "support/x_desktop.h"
#include "track/status_window.h"

namespace {

// The screen fills the middle of the 400 x 400 picture, from 100 to 300 on
// both axes, so the camera sees a quarter of the screen's size beyond each
// edge: 50 picture pixels.
const std::string middleProfile =
    "points: [[100, 100], [300, 100], [100, 300], [300, 300]]\n"
    "maskparams: [array([100, 120,  60]), array([130, 255, 255])]";

QPoint screenOfMiddle(cv::Point p) {
    return {static_cast<int>((p.x - 100) * 5 / 1000.0 * 1920), static_cast<int>((p.y - 100) * 5 / 1000.0 * 1080)};
}

void expectNear(QPoint actual, QPoint expected, const std::string& what) {
    EXPECT_NEAR(actual.x(), expected.x(), 8) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 8) << what;
}

// The state lines of the status window, as the user sees them.
QImage stateLines() {
    QWidget* window = highguiWindow("Corvana");
    auto* view = window ? window->findChild<QGraphicsView*>() : nullptr;
    const cv::Rect lines = track::StatusWindow::stateLines;
    return view ? view->viewport()->grab().toImage().copy(lines.x, lines.y, lines.width, lines.height) : QImage();
}

using Event = ButtonLogger::Event;

// What each frame left behind.
struct Seen {
    std::vector<Event> buttons;
    PointerReading pointer;
    QImage state;
};

// The light's way in: frames beyond the edge, then on the screen until it
// vanishes; then a touch of the mode's own, started on the screen.
struct Entry {
    const char* edge;
    const char* conf;
    std::vector<cv::Point> beyond, on;
};

const cv::Point ownTouch(200, 220);

class EdgeZones : public TrackingFixture {
protected:
    void SetUp() override {
        TrackingFixture::SetUp();
        writeFile("data/src/profile.txt", middleProfile);
    }

    // Plays the entry as an MJPG recording through a run with `conf`.
    std::vector<Seen> play(const Entry& entry) {
        writeFile(store::confPath(), entry.conf);
        std::vector<cv::Mat> pictures;
        for (const cv::Point& p : entry.beyond) pictures.push_back(lightPicture(pictureSize, p));
        for (const cv::Point& p : entry.on) pictures.push_back(lightPicture(pictureSize, p));
        pictures.push_back(lightPicture(pictureSize, std::nullopt));
        pictures.push_back(lightPicture(pictureSize, ownTouch));
        pictures.push_back(lightPicture(pictureSize, std::nullopt));
        const std::string path = dir.path() + "/edge.avi";
        writeRecording(path, pictures);
        const std::vector<cv::Mat> recording = readRecording(path);
        EXPECT_EQ(recording.size(), pictures.size());

        ButtonLogger logger(QRect(0, 0, 1920, 1080));
        auto seen = std::make_shared<std::vector<Seen>>();
        useFakeCamera(root->devices(), recording, [&logger, seen](int served) {
            if (served > 0) seen->push_back({logger.takeEvents(), readPointer(), stateLines()});
        });
        trackToTheEnd(root.get());
        return *seen;
    }
};

// Each edge with its own action: one recording per edge, from well beyond
// it to the middle of the screen.
TEST_F(EdgeZones, ALightFromBeyondEachEdgeDoesThatEdgesAction) {
    const std::vector<Entry> entries = {
        {"right", "[edges]\nright=right-click\n", {{345, 200}, {330, 200}, {315, 200}},
         {{290, 200}, {260, 205}, {230, 210}, {200, 215}}},
        {"left", "[edges]\nleft=hover\n", {{55, 180}, {70, 180}, {85, 180}},
         {{110, 180}, {140, 185}, {170, 190}, {200, 195}}},
        {"top", "[edges]\ntop=double-click\n", {{200, 55}, {200, 70}, {200, 85}},
         {{200, 112}, {205, 140}, {210, 170}, {215, 200}}},
        {"bottom", "[edges]\nbottom=middle-click\nright=hover\n", {{180, 345}, {180, 330}, {180, 315}},
         {{180, 288}, {185, 260}, {190, 230}, {195, 200}}},
    };
    // The buttons the entry frame gives, all at the entry point.
    const std::map<std::string, std::vector<std::pair<int, bool>>> entryButtons = {
        {"right", {{3, true}, {3, false}}},
        {"left", {}},
        {"top", {{1, true}, {1, false}, {1, true}, {1, false}}},
        {"bottom", {{2, true}, {2, false}}},
    };
    std::map<std::string, QImage> armedState;
    for (const Entry& entry : entries) {
        SCOPED_TRACE(std::string("from beyond the ") + entry.edge + " edge");
        const std::vector<Seen> seen = play(entry);
        const size_t in = entry.beyond.size(), out = in + entry.on.size(), own = out + 1;
        ASSERT_EQ(seen.size(), own + 2);

        const QPoint before = seen[0].pointer.at;
        for (size_t f = 0; f < in; ++f) {
            EXPECT_TRUE(seen[f].buttons.empty()) << "beyond the edge, frame " << f;
            EXPECT_EQ(seen[f].pointer.at, before) << "a light beyond the edge moves nothing";
        }
        const QPoint entryPoint = screenOfMiddle(entry.on[0]);
        std::vector<std::pair<int, bool>> entered;
        for (const Event& e : seen[in].buttons) {
            entered.emplace_back(e.button, e.down);
            expectNear(e.at, entryPoint, "a click away from the entry point");
        }
        EXPECT_EQ(entered, entryButtons.at(entry.edge));
        for (size_t f = in; f < out; ++f) {
            if (f > in) EXPECT_TRUE(seen[f].buttons.empty()) << "the touch goes on with no button, frame " << f;
            expectNear(seen[f].pointer.at, screenOfMiddle(entry.on[f - in]), "the pointer follows the light");
            EXPECT_FALSE(seen[f].pointer.leftDown);
        }
        EXPECT_TRUE(seen[out].buttons.empty()) << "vanished";
        const std::vector<std::pair<int, bool>> press = {{1, true}};
        std::vector<std::pair<int, bool>> ownButtons;
        for (const Event& e : seen[own].buttons) ownButtons.emplace_back(e.button, e.down);
        EXPECT_EQ(ownButtons, press) << "the next touch is the mode's: drag mode presses";
        EXPECT_TRUE(seen[own].pointer.leftDown);

        // The status window says what is to come, and while it goes on.
        EXPECT_NE(seen[0].state, seen[own].state);
        EXPECT_EQ(seen[in].state, seen[0].state);
        EXPECT_EQ(seen[out].state, seen[own + 1].state) << "gone: as with no light";
        armedState[entry.edge] = seen[0].state;
    }
    EXPECT_EQ(armedState.size(), 4u);
    for (const auto& [edge, state] : armedState)
        for (const auto& [other, otherState] : armedState)
            if (edge != other) EXPECT_NE(state, otherState) << edge << " and " << other << " read the same";
    EXPECT_FALSE(readPointer().leftDown);
}

// Without an action for the edge the light came from, the touch is the
// mode's, as if the edges had none.
TEST_F(EdgeZones, AnEdgeWithoutActionLeavesTheTouchToTheMode) {
    const Entry entry = {"right", "[edges]\nleft=right-click\ntop=hover\n", {{330, 200}, {315, 200}},
                         {{290, 200}, {260, 200}}};
    const std::vector<Seen> seen = play(entry);
    ASSERT_EQ(seen.size(), 7u);
    EXPECT_TRUE(seen[0].buttons.empty());
    EXPECT_TRUE(seen[1].buttons.empty());
    ASSERT_EQ(seen[2].buttons.size(), 1u);
    EXPECT_EQ(seen[2].buttons[0].button, 1);
    EXPECT_TRUE(seen[2].buttons[0].down);
    EXPECT_TRUE(seen[3].pointer.leftDown);
}

}  // namespace
