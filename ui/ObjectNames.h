#pragma once

namespace murmurine::objectName {

// The object names the windows and their controls carry, by which tests,
// benchmarks and UI automation tools find them. The code and the tests take
// the names from here; one test (MainWindowStartTest) writes them out, so
// that a renamed control fails it.

// The main window and its controls.
inline constexpr char mainWindow[] = "Form1";
inline constexpr char scrambleCaption[] = "Label2";
inline constexpr char scrambleButton[] = "Go";
inline constexpr char sayingBox[] = "Mbox";
inline constexpr char generateButton[] = "Command1";
inline constexpr char copyButton[] = "Copyit";
inline constexpr char aboutButton[] = "about";
inline constexpr char exitButton[] = "Exitme";

// The About window and its controls.
inline constexpr char aboutWindow[] = "AboutProgram";
inline constexpr char okButton[] = "Command1";
inline constexpr char aboutText[] = "Label1";
inline constexpr char aboutPicture[] = "Image1";

} // namespace murmurine::objectName
