/*
 * Tests the preset menu, the arrows and the save window against real files in a factory folder and
 * a user folder under the test home. A test usually lays out its files, opens the editor with
 * ui.emplace, works it by clicks and keys, and then compares the shown name, the parameters and
 * the files. Files that are changed after the editor has opened check what happens when its list
 * is out of date.
 */
#include "tests/support/OpenEditor.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>

namespace
{
using testing::Contains, testing::ElementsAre, testing::IsSupersetOf, testing::Not;

const juce::String overwriteQuestion = "Warning! Preset already exists. Overwrite?";

struct Presets : testing::Test
{
    juce::File addFactoryPreset (const juce::String& path, int comp = 1) const
    {
        // JUCE takes a path that starts with "~" as absolute. The leading "./" keeps such a name
        // inside the folder.
        return writeFile (factoryFolder.getChildFile ("./" + path),
                          stateDocument (parameterElement ("comp", juce::String (comp)), "FactoryContent='1'"));
    }

    juce::File addUserPreset (const juce::String& path, int comp = 1) const
    {
        return writeFile (userFolder.getChildFile ("./" + path),
                          stateDocument (parameterElement ("comp", juce::String (comp)), "FactoryContent='0'"));
    }

    juce::String shownName() const { return find<juce::Label> (ui->find<PresetControls>()).getText(); }

    Texts namesAfterClicking (const char* arrow, int times)
    {
        Texts names;

        for (int i = 0; i < times; ++i)
        {
            ui->click (arrow);
            ui->tick();
            names.push_back (shownName());
        }

        return names;
    }

    Texts menuItems (const juce::String& category = {})
    {
        ui->click ("PRESET MENU");

        // Opening a category puts its sub-menu on top, so the items read next are those of the
        // category alone.
        if (category.isNotEmpty())
            OpenMenu::choose (category);

        const auto items = OpenMenu::items();
        OpenMenu::dismiss();
        return items;
    }

    void chooseFromMenu (const juce::String& item)
    {
        ui->click ("PRESET MENU");
        clickMenuItem (item);
        ui->tick();
    }

    /** As with a real click, the window loses the focus to the menu and gets it back after the action. */
    void clickMenuItem (const juce::String& item)
    {
        ui->editor.getPeer()->handleFocusLoss();
        OpenMenu::choose (item);
        ui->editor.getPeer()->handleFocusGain();
        deliverMessages();
    }

    void saveAs (const juce::String& category, const juce::String& name)
    {
        // A save that was refused leaves the window open, and the next attempt goes on in it.
        if (! isSaveWindowOpen())
            chooseFromMenu ("Save");

        ui->find<juce::ComboBox>().setText (category);
        ui->find<juce::TextEditor> ("PRESET NAME").setText (name);
        // The fields report a new text by message, so the window has to receive these before the
        // button is pressed.
        deliverMessages();
        ui->click ("SAVE");
    }

    bool isSaveWindowOpen() const { return ui->find<SavePresetWindow>().isVisible(); }

    static juce::Array<juce::File> everythingInHome()
    {
        auto files = testHome().findChildFiles (juce::File::findFilesAndDirectories, true);
        // Sorted, so that two listings can be compared whatever order the file system gives.
        files.sort();
        return files;
    }

    const juce::File factoryFolder = testHome().getChildFile (".local/share/Quorvantic/Vantrel Ambrell/Presets");
    const juce::File userFolder = testHome().getChildFile ("Documents/Quorvantic/Vantrel Ambrell/Presets");
    TestHost host;
    // Empty at first, so a test can lay out files and state before the editor opens. It comes
    // after the host and is destroyed before it.
    std::optional<OpenEditor> ui;
};

/** Lets no file grow beyond a few bytes, which even root cannot get round. */
class FullDisk
{
public:
    FullDisk()
    {
        // Going over the limit raises a signal that would end the process. Once it is ignored, the
        // write fails with an error instead.
        std::signal (SIGXFSZ, SIG_IGN);
        getrlimit (RLIMIT_FSIZE, &normal);
        // Only the soft limit is lowered. The hard one stays, so the destructor may raise the soft
        // one again. The limit holds for the whole process, so keep the object's life short.
        const rlimit full { .rlim_cur = 100, .rlim_max = normal.rlim_max };
        setrlimit (RLIMIT_FSIZE, &full);
    }

    ~FullDisk() { setrlimit (RLIMIT_FSIZE, &normal); }

private:
    rlimit normal {};
};
} // namespace

TEST_F (Presets, TheMenuListsBothKindsByCategoryAndSection)
{
    // Covers names with a second extension, files of another type, a folder without presets and
    // one that lies too deep. Of these, only "Bass.VTPR.vtpr" has to show up, as "Bass".
    for (const auto* path :
         { "alpha.vtpr", "Zeta.vtpr", "Bass.VTPR.vtpr", "notes.txt", "Drums.Old/Kit 2.vtpr", "Drums.Old/Kit 10.vtpr",
           "Drums.Old/Rooms/Hall.vtpr", "Drums.Old/Rooms/Deeper/Lost.vtpr", "Nothing/notes.txt" })
        addFactoryPreset (path);

    for (const auto* path : { "Mine.vtpr", "Live/Stage.vtpr", "Live/Deeper/Lost.vtpr" })
        addUserPreset (path);

    host.processor.loadPreset (factoryFolder.getChildFile ("Drums.Old/Rooms/Hall.vtpr"));
    ui.emplace (host);

    EXPECT_EQ (shownName(), "Hall");
    // Capitals sort before small letters, so "alpha" comes last. The tick on the category shows
    // that the current preset is somewhere inside it.
    EXPECT_THAT (menuItems(), ElementsAre ("Presets", "Save", "Reload", "Factory", "Bass", "Zeta", "alpha",
                                           "* Drums.Old", "User", "Mine", "Live", "Show in folder"));
    // Names are compared character by character, which puts "Kit 10" before "Kit 2". The folder
    // within the category becomes a heading.
    EXPECT_THAT (menuItems ("Drums.Old"), ElementsAre ("Kit 10", "Kit 2", "Rooms", "* Hall"));
    EXPECT_THAT (menuItems ("Live"), ElementsAre ("Stage"));
}

TEST_F (Presets, WithNoneInstalledTheBrowserSaysSoAndMakesTheUsersFolder)
{
    ui.emplace (host);

    EXPECT_THAT (menuItems(), Contains ("Presets Not Found"));
    EXPECT_THAT (namesAfterClicking ("NEXT", 1), ElementsAre (""));
    EXPECT_TRUE (userFolder.isDirectory());
}

TEST_F (Presets, TheArrowsWrapAndStepPastWhatWillNotLoad)
{
    addFactoryPreset ("A.vtpr", 10);
    const auto deleted = addFactoryPreset ("B.vtpr");
    writeFile (factoryFolder.getChildFile ("C.vtpr"), "<Foreign/>");
    addFactoryPreset ("Sub/D.vtpr", 40);
    addFactoryPreset ("Sub/~E.vtpr", 50);
    ui.emplace (host);
    // Deleted only after the editor has listed it, so the arrows come upon a file that is gone.
    deleted.deleteFile();

    // Going back from no preset starts at the last one. From D the step passes C, which is no
    // preset, and B, which is gone, and lands on A; the next one wraps round to the end.
    EXPECT_THAT (namesAfterClicking ("PREVIOUS", 4), ElementsAre ("~E", "D", "A", "~E"));
    EXPECT_THAT (namesAfterClicking ("NEXT", 2), ElementsAre ("A", "D"));

    chooseFromMenu ("C");
    // Now nothing in the list will load. The search has to end after trying, and the name and the
    // sound of D have to stay.
    factoryFolder.deleteRecursively();
    EXPECT_THAT (namesAfterClicking ("NEXT", 1), ElementsAre ("D"));
    EXPECT_NEAR (host.get ("comp"), 40.0f, 1.0e-4f);
}

TEST_F (Presets, TheTickAndTheArrowsFollowTheCurrentFileThroughARescan)
{
    addFactoryPreset ("Factory One.vtpr");
    addUserPreset ("M.vtpr", 30);
    ui.emplace (host);
    chooseFromMenu ("M");
    // Sorts before M and so moves it down the list. The tick has to follow the file, not its old
    // position.
    addUserPreset ("A.vtpr");

    EXPECT_THAT (menuItems(), IsSupersetOf ({ "Factory One", "A", "* M" }));

    host.set ({ { "comp", 99.0f } });
    chooseFromMenu ("Reload");
    EXPECT_NEAR (host.get ("comp"), 30.0f, 1.0e-4f);
    // The factory preset is not among the steps: from a user preset, the arrows go round the
    // user's presets only.
    EXPECT_THAT (namesAfterClicking ("NEXT", 2), ElementsAre ("A", "M"));
}

TEST_F (Presets, ARestoredStateShowsItsPreset)
{
    ui.emplace (host);
    // The path points to no file, so the name has to come from the stored text, without its folder
    // and extension.
    host.restoreState (hostState (stateDocument ({}, "LastPreset='/elsewhere/From a project.vtpr'")));
    ui->tick();

    EXPECT_EQ (shownName(), "From a project");
}

TEST_F (Presets, TypingANewCategoryAndANameSavesAPresetThatLoadsAgain)
{
    // Listed below without regard to case, with "beta" between the others, and "Gamma.Old" appears
    // as "Gamma".
    for (const auto* folder : { "beta", "Alpha", "Gamma.Old" })
        userFolder.getChildFile (folder).createDirectory();

    host.set ({ { "tone", 42.0f } });
    ui.emplace (host);
    // The about screen is open when Save is chosen, and the save window has to be usable all the
    // same.
    ui->click ("Click to open the ABOUT");
    chooseFromMenu ("Save");
    // Typed without a click first, so the name field must have the focus as soon as the window
    // opens.
    ui->window.type ("Mix v1.2");

    // Near the right end of the category field, which spans x 125 to 375 and y 218 to 254, to open
    // its list.
    ui->window.click ({ 360, 236 });
    EXPECT_THAT (OpenMenu::items(), ElementsAre ("Alpha", "beta", "Gamma", "Add New..."));
    clickMenuItem ("Add New...");
    ui->window.type ("Albums");
    ui->window.pressKey (juce::KeyPress::returnKey);
    ui->click ("SAVE");

    const auto file = userFolder.getChildFile ("Albums/Mix v1.2.vtpr");
    const auto text = file.loadFileAsString();

    EXPECT_FALSE (isSaveWindowOpen());
    EXPECT_EQ (shownName(), "Mix v1.2");
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<Parameters>\r\n  <PARAM"))
        << text;
    EXPECT_TRUE (text.contains ("LastPreset=" + file.getFullPathName().quoted())
                 && text.contains ("FactoryContent=\"0\""))
        << text;
    // The oversampling and the window size are no part of a preset, so loading one cannot change
    // them.
    EXPECT_FALSE (text.contains ("OverSampling") || text.contains ("InterfaceSize"));

    TestHost other;
    EXPECT_TRUE (other.processor.loadPreset (file));
    EXPECT_FLOAT_EQ (other.get ("tone"), 42.0f);
}

TEST_F (Presets, OverwritingTakesASecondPressForTheSameFile)
{
    const auto first = addUserPreset ("Live/One.vtpr"), second = addUserPreset ("Live/One2.vtpr");
    // Both files have the same contents, so this text serves to check either of them.
    const auto original = first.loadFileAsString();
    host.processor.loadPreset (first);
    ui.emplace (host);
    chooseFromMenu ("Save");

    // The window opens with the current preset's category and name filled in, so return alone aims
    // at an existing file. The first press only asks.
    ui->window.pressKey (juce::KeyPress::returnKey);
    EXPECT_THAT (ui->labels(), Contains (overwriteQuestion));
    EXPECT_EQ (ui->find<juce::Button> ("SAVE").getButtonText(), "OVERWRITE");

    ui->window.pressKey (juce::KeyPress::escapeKey);
    EXPECT_FALSE (isSaveWindowOpen());

    chooseFromMenu ("Save");
    ui->window.pressKey (juce::KeyPress::returnKey);
    // A change of category aims at another file, so the question has to go and the button gets its
    // old caption back.
    ui->find<juce::ComboBox>().setText ("Studio");
    deliverMessages();
    EXPECT_THAT (ui->labels(), Not (Contains (overwriteQuestion)));
    EXPECT_EQ (ui->find<juce::Button> ("SAVE").getButtonText(), "SAVE");

    ui->click ("CLOSE");
    EXPECT_FALSE (isSaveWindowOpen());

    chooseFromMenu ("Save");
    ui->window.pressKey (juce::KeyPress::returnKey);
    // Adding "2" turns "One" into "One2", which exists too. The earlier question was about another
    // file, so it must not count as consent for this one.
    ui->window.pressKey (juce::KeyPress::endKey);
    ui->window.type ("2");
    EXPECT_THAT (ui->labels(), Not (Contains (overwriteQuestion)));

    ui->click ("SAVE");
    // The first press for the new name has only asked. The next one writes.
    EXPECT_EQ (second.loadFileAsString(), original);

    ui->click ("SAVE");
    EXPECT_FALSE (isSaveWindowOpen());
    EXPECT_NE (second.loadFileAsString(), original);
    EXPECT_EQ (first.loadFileAsString(), original);
}

TEST_F (Presets, LegalNamesAreUsedAsTypedInsideTheUsersFolder)
{
    // Not even root can write there, so a file that strays into the working folder fails the save.
    const auto workingFolder = juce::File::getCurrentWorkingDirectory();
    ASSERT_TRUE (juce::File ("/proc").setAsCurrentWorkingDirectory());

    // With its extension, this has the 255 bytes that a file name may have.
    const auto longest = juce::String::repeatedString (juce::String::fromUTF8 ("\xe9\x9f\xb3"), 83) + "a";
    ui.emplace (host);

    for (const auto& [category, name] : { std::pair { "", "Warm.vtpr" },
                                          { "~", "~root" },
                                          { "..a", "..b" },
                                          { "R&B, #1", "W\xc3\xa4rme" },
                                          { "", longest.toRawUTF8() } })
    {
        saveAs (category, juce::String::fromUTF8 (name));

        // Joined as plain text, because getChildFile would take the category "~" for the home
        // folder. The extension is added even to a name that has it, so the first file ends in
        // ".vtpr.vtpr".
        const auto path = userFolder.getFullPathName() + "/" + category + "/" + juce::String::fromUTF8 (name) + ".vtpr";
        EXPECT_TRUE (juce::File (path).existsAsFile()) << path;
        EXPECT_EQ (shownName(), juce::String::fromUTF8 (name));
    }

    EXPECT_EQ (userFolder.findChildFiles (juce::File::findFiles, true).size(), 5);
    workingFolder.setAsCurrentWorkingDirectory();
}

TEST_F (Presets, ANameThatIsNoFileNameWritesNothingAndSaysWhy)
{
    ui.emplace (host);
    const auto before = everythingInHome();
    const auto absolute = testHome().getChildFile ("x").getFullPathName();

    // Each text is tried as a name and then as a category beside a good name, and the message has
    // to blame the right field.
    for (const auto& bad : Texts { "../x", "..", absolute, "~/x", "a\\b", "C:x", "a\tb", " " })
    {
        saveAs ({}, bad);
        EXPECT_THAT (ui->labels(), Contains ("The preset name is not a valid file name.")) << bad;

        saveAs (bad, "Fine");
        EXPECT_THAT (ui->labels(), Contains ("The category is not a valid folder name.")) << bad;
    }

    // With nothing filled in, the window simply stays open. The listing shows that none of the
    // attempts left a file or folder behind.
    saveAs ({}, {});
    EXPECT_TRUE (isSaveWindowOpen());
    EXPECT_EQ (everythingInHome(), before);
}

TEST_F (Presets, AFailedSaveSaysSoAndChangesNothing)
{
    const auto existing = addUserPreset ("Existing.vtpr");
    const auto original = existing.loadFileAsString();
    writeFile (userFolder.getChildFile ("Blocked"), "a file where the folder would go");
    userFolder.getChildFile ("Folder.vtpr").createDirectory();
    // Loaded so that there is a current name and state, which a failed save must not replace.
    host.processor.loadPreset (addFactoryPreset ("Current.vtpr"));
    ui.emplace (host);

    // Taken with the editor already open, so that nothing its opening creates is put down to a
    // save.
    const auto filesBefore = everythingInHome();
    const auto stateBefore = host.saveState();

    const auto expectFailure = [&] (const char* what)
    {
        SCOPED_TRACE (what);
        ui->tick();
        EXPECT_THAT (ui->labels(), Contains ("The preset could not be written."));
        EXPECT_EQ (shownName(), "Current");
        EXPECT_EQ (host.saveState(), stateBefore);
        // Also catches what a failed save might leave over, such as a partly written file or the
        // new category's empty folder.
        EXPECT_EQ (everythingInHome(), filesBefore);
        EXPECT_EQ (existing.loadFileAsString(), original);
    };

    saveAs ("Blocked", "New");
    expectFailure ("no folder can be made");

    saveAs ({}, "Folder");
    expectFailure ("a folder has the name");

    std::optional<FullDisk> fullDisk (std::in_place);
    saveAs ("New category", "New");
    // Lifted before the checks, so that only the save itself meets the limit.
    fullDisk.reset();
    expectFailure ("a new file on a full disk");

    // This first press only asks whether to overwrite. The limit is set after it, so it strikes
    // the second press, which does the writing, and the old contents have to survive.
    saveAs ({}, "Existing");
    fullDisk.emplace();
    ui->click ("SAVE");
    fullDisk.reset();
    expectFailure ("an old file on a full disk");
}
