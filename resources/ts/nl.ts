<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>AVCompressorItemSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Compression Setting</source>
        <translation>Compressie-instelling</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Bestandsgrootte: </translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kwaliteit:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formaat:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Apply all to list</source>
        <translation>Op de hele lijst toepassen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Origineel</translation>
    </message>
    <message>
        <source>All files in the list will apply the same as the settings you set just now.</source>
        <translation>Alle bestanden in de lijst krijgen de instellingen die u zojuist hebt gekozen.</translation>
    </message>
</context>
<context>
    <name>AVCompressorListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us &gt;</source>
        <translation>Comprimeren mislukt. Neem contact met ons op &gt;</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Comprimeren</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us via email </source>
        <translation>Comprimeren mislukt. Mail ons via </translation>
    </message>
</context>
<context>
    <name>AVCompressorPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Bestandsgrootte:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Map wijzigen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>Alles comprimeren</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>Comprimeren</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Bestanden selecteren</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Deze map bevat geen ondersteunde audio of video.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Bestand toevoegen</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Alles annuleren</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Weet u zeker dat u de conversie wilt annuleren?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Wilt u de lijst echt verwijderen?</translation>
    </message>
</context>
<context>
    <name>AVConverterListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Converteren mislukt. Neem contact met ons op &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Uitvoerformaat</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Video knippen</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converteren</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>Geen audio</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>Audio-instellingen</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Het bestand bestaat niet</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>Converteren mislukt. Neem per e-mail contact met ons op</translation>
    </message>
</context>
<context>
    <name>AVConverterListWidgetItem</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
</context>
<context>
    <name>AVConverterPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>High Speed Conversion</source>
        <translation>Snelle conversie</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Uitvoerformaat:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Map wijzigen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Alles converteren</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Converteren</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Alles annuleren</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Weet u zeker dat u de conversie wilt annuleren?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Wilt u de lijst echt verwijderen?</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Bestanden selecteren</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Deze map bevat geen ondersteunde audio of video.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Bestand toevoegen</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Audio knippen</translation>
    </message>
</context>
<context>
    <name>AVFileParseWorker</name>
    <message>
        <source>Count the number of files for %1</source>
        <translation>Aantal bestanden in %1 tellen</translation>
    </message>
</context>
<context>
    <name>AVMergerListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
</context>
<context>
    <name>AVMergerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Uitvoerformaat:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Map wijzigen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Alles starten</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>Alles samenvoegen</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>Samenvoegen</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Bestanden selecteren</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Deze map bevat geen ondersteunde audio of video.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Bestand toevoegen</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Wilt u de lijst echt verwijderen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Are you sure to cancel merging?</source>
        <translation>Weet u zeker dat u het samenvoegen wilt annuleren?</translation>
    </message>
    <message>
        <source>merged</source>
        <translation>samengevoegd</translation>
    </message>
    <message>
        <source>Failed to merge. Please contact us via email </source>
        <translation>Samenvoegen mislukt. Neem per e-mail contact met ons op </translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Bijgewerkt: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Controleren op updates &gt;</translation>
    </message>
</context>
<context>
    <name>AddFileDialog</name>
    <message>
        <source>Loading file...</source>
        <translation>Bestand laden...</translation>
    </message>
    <message>
        <source>Adding File:</source>
        <translation>Bestand toevoegen:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>AddFileFailedDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The file is corrupt, or the format is not supported. Please add another file.</source>
        <translation>Het bestand is beschadigd of het formaat wordt niet ondersteund. Voeg een ander bestand toe.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Het formaat wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Ongeldig bestand.</translation>
    </message>
    <message>
        <source>The format is not supported or the file is invalid.</source>
        <translation>Het formaat wordt niet ondersteund of het bestand is ongeldig.</translation>
    </message>
</context>
<context>
    <name>AddFileMenu</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Bestanden toevoegen</translation>
    </message>
    <message>
        <source>+ Add Folder</source>
        <translation>+ Map toevoegen</translation>
    </message>
</context>
<context>
    <name>AddFileWd</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Drag and drop file here</source>
        <translation>Sleep het bestand hierheen</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Bestanden toevoegen</translation>
    </message>
</context>
<context>
    <name>AddToOtherMenu</name>
    <message>
        <source>Add to Converter</source>
        <translation>Toevoegen aan Converter</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Toevoegen aan Compressor</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Toevoegen aan Knippen</translation>
    </message>
    <message>
        <source>Add to Joiner</source>
        <translation>Toevoegen aan Samenvoegen</translation>
    </message>
</context>
<context>
    <name>AudioSettingDlg</name>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> Deze instellingen worden toegepast op alle bestanden in de lijst.</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
</context>
<context>
    <name>BubbleWidget</name>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
</context>
<context>
    <name>ConvertArguments</name>
    <message>
        <source>The speed can only be changed when the output is audio or the file has no video.</source>
        <translation>De snelheid kan alleen worden gewijzigd als de uitvoer audio is of het bestand geen video bevat.</translation>
    </message>
</context>
<context>
    <name>CustomOutputSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>Conversie-instellingen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>1024</source>
        <translation>1024</translation>
    </message>
    <message>
        <source>width</source>
        <translation>breedte</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>768</source>
        <translation>768</translation>
    </message>
    <message>
        <source>height</source>
        <translation>hoogte</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Your settings and conversion history could not be read, so they were reset. The old file was kept as %1.</source>
        <translation>Uw instellingen en conversiegeschiedenis konden niet worden gelezen en zijn daarom opnieuw ingesteld. Het oude bestand is bewaard als %1.</translation>
    </message>
</context>
<context>
    <name>FinishedListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Bitsnelheid</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Bestandsgrootte</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>Aan een andere lijst toevoegen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Het bestand bestaat niet</translation>
    </message>
    <message>
        <source>A file name cannot be blank, &quot;.&quot; or &quot;..&quot;, or contain &quot;/&quot; or &quot;\&quot;.</source>
        <translation>Een bestandsnaam mag niet leeg, &quot;.&quot; of &quot;..&quot; zijn en mag geen &quot;/&quot; of &quot;\&quot; bevatten.</translation>
    </message>
    <message>
        <source>The file could not be deleted, so it stays in the list.</source>
        <translation>Het bestand kon niet worden verwijderd en blijft daarom in de lijst.</translation>
    </message>
    <message>
        <source>This name is too long for a file name. Please choose a shorter one.</source>
        <translation>Deze naam is te lang voor een bestandsnaam. Kies een kortere naam.</translation>
    </message>
    <message>
        <source>The file could not be renamed: %1</source>
        <translation>Het bestand kon niet worden hernoemd: %1</translation>
    </message>
</context>
<context>
    <name>FinishedMenu</name>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
</context>
<context>
    <name>FinishedWd</name>
    <message>
        <source>Items:</source>
        <translation>Items:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Lokale bestanden zoeken</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>We konden geen overeenkomst vinden voor &quot;</translation>
    </message>
</context>
<context>
    <name>HardwareAccelerationDialog</name>
    <message>
        <source>Enable Hardware Acceleration</source>
        <translation>Hardwareversnelling inschakelen</translation>
    </message>
    <message>
        <source>Enable Ultra-Fast Conversion</source>
        <translation>Ultrasnelle conversie inschakelen</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>More Tools</source>
        <translation>Meer tools</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Convert video/audio between 300+ formats easily and fast.</source>
        <translation>Converteer video/audio snel en eenvoudig tussen meer dan 300 formaten.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Nu starten</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>Compress video/audio file size while keeping the original quality.</source>
        <translation>Verklein de bestandsgrootte van video/audio met behoud van de oorspronkelijke kwaliteit.</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Downloader</translation>
    </message>
    <message>
        <source>Download high-quality video/audio from YouTube and 1000+ sites fast.</source>
        <translation>Download snel video/audio van hoge kwaliteit van YouTube en meer dan 1000 sites.</translation>
    </message>
    <message>
        <source>Video Tools</source>
        <translation>Videotools</translation>
    </message>
    <message>
        <source>Image Tools</source>
        <translation>Afbeeldingstools</translation>
    </message>
    <message>
        <source>Audio Trimmer</source>
        <translation>Audio knippen</translation>
    </message>
    <message>
        <source>Select and trim specific segments of your audio to remove unwanted parts.</source>
        <translation>Selecteer en knip specifieke delen van uw audio om ongewenste stukken te verwijderen.</translation>
    </message>
    <message>
        <source>Convert your audio files to different formats like MP3, WAV, FLAC, and more.</source>
        <translation>Converteer uw audiobestanden naar verschillende formaten zoals MP3, WAV, FLAC en meer.</translation>
    </message>
    <message>
        <source>Audio Compressor</source>
        <translation>Audiocompressor</translation>
    </message>
    <message>
        <source>Reduce the file size of your audio for easier storage and sharing.</source>
        <translation>Verklein de bestandsgrootte van uw audio zodat u die makkelijker kunt opslaan en delen.</translation>
    </message>
    <message>
        <source>Audio Joiner</source>
        <translation>Audio samenvoegen</translation>
    </message>
    <message>
        <source>Combine multiple audio files into one single track.</source>
        <translation>Voeg meerdere audiobestanden samen tot één enkel nummer.</translation>
    </message>
    <message>
        <source>Audio Tools</source>
        <translation>Audiotools</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Video knippen</translation>
    </message>
    <message>
        <source>Crop Video</source>
        <translation>Video bijsnijden</translation>
    </message>
    <message>
        <source>Merge Videos</source>
        <translation>Video&apos;s samenvoegen</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Video naar GIF</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Afbeeldingsconverter</translation>
    </message>
</context>
<context>
    <name>LoadingButton</name>
    <message>
        <source>MenuButton</source>
        <translation>MenuButton</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Video naar GIF</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>Samenvoegen</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Downloader</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Afbeeldingsconverter</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Producten</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>Audioverbeteraar</translation>
    </message>
    <message>
        <source>Converting processing will be canceled after quit. Sure to quit?</source>
        <translation>De lopende conversie wordt geannuleerd bij afsluiten. Weet u zeker dat u wilt afsluiten?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Helpcentrum</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Over ons</translation>
    </message>
    <message>
        <source>The downloader could not be reached.</source>
        <translation>De downloader kon niet worden bereikt.</translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>MenuButton</source>
        <translation>MenuButton</translation>
    </message>
    <message>
        <source>99+</source>
        <translation>99+</translation>
    </message>
</context>
<context>
    <name>MergeArguments</name>
    <message>
        <source>There are no files to merge.</source>
        <translation>Er zijn geen bestanden om samen te voegen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be merged because its name contains a line break.</source>
        <translation>Het bestand &quot;%1&quot; kan niet worden samengevoegd omdat de naam een regeleinde bevat.</translation>
    </message>
    <message>
        <source>The list of files to merge cannot be written to %1.</source>
        <translation>De lijst met samen te voegen bestanden kan niet naar %1 worden geschreven.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Message Content</source>
        <translation>Inhoud van het bericht</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OpenFolderOrFileDialog</name>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>Gefeliciteerd! Het bestand is geëxporteerd.</translation>
    </message>
</context>
<context>
    <name>OutputFormatDialog</name>
    <message>
        <source>Same as source</source>
        <translation>Zelfde als bron</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>Hoge kwaliteit</translation>
    </message>
    <message>
        <source>Medium Quality</source>
        <translation>Gemiddelde kwaliteit</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>Lage kwaliteit</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Apple</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Loseless Quality</source>
        <translation>Verliesvrije kwaliteit</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Recently</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Web Video</source>
        <translation>Webvideo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ Aangepaste instellingen toevoegen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Original</source>
        <translation>Origineel</translation>
    </message>
    <message>
        <source>Unable to write file %1
Perhaps you do not have permission.
Try again with a different folder.</source>
        <translation>Kan bestand %1 niet schrijven
Mogelijk hebt u geen toestemming.
Probeer het opnieuw met een andere map.</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Zelfde als bron</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
</context>
<context>
    <name>ProductsPage</name>
    <message>
        <source>The Products page could not be loaded. Please check your internet connection.</source>
        <translation>De pagina Producten kon niet worden geladen. Controleer uw internetverbinding.</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>No web browser could be opened. Please open this address in your browser: %1</source>
        <translation>Er kon geen webbrowser worden geopend. Open dit adres in uw browser: %1</translation>
    </message>
    <message>
        <source>No mail program could be opened. Please write to %1 from your mail account.</source>
        <translation>Er kon geen e-mailprogramma worden geopend. Schrijf vanuit uw e-mailaccount naar %1.</translation>
    </message>
    <message>
        <source>No program could be found to open this file. You can find it at: %1</source>
        <translation>Er is geen programma gevonden om dit bestand te openen. U vindt het hier: %1</translation>
    </message>
    <message>
        <source>No program could be found to open this folder. You can find it at: %1</source>
        <translation>Er is geen programma gevonden om deze map te openen. U vindt de map hier: %1</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Question Content</source>
        <translation>Inhoud van de vraag</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Een probleem melden</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Als het downloaden mislukt, meld het probleem dan aan ons. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Het rapport wordt naar het ondersteuningsteam gestuurd</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Beschrijf het probleem in detail (max. 1.000 tekens)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Schrijf uw vraag op (niet verplicht)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Laat uw e-mailadres achter</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Voer uw e-mailadres in (verplicht)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>E-mailadres mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Netwerkfout. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Bedankt voor uw feedback.</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>Weet u zeker dat u het geselecteerde item wilt verwijderen?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>Ook het geconverteerde bestand verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Minimaliseren&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Maximaliseren&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Sluiten&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Help &amp;amp; Support&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Hulp en ondersteuning&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Update-venster</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Zoeken naar updates...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
</context>
<context>
    <name>UpgradeDlg</name>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>A new version 4.0.0 is available.</source>
        <translation>Er is een nieuwe versie 4.0.0 beschikbaar.</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;What&apos;s new:&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;1. &lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;2.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Nieuw:&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;1. &lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;2.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>A new version %1 is available.</source>
        <translation>Er is een nieuwe versie %1 beschikbaar.</translation>
    </message>
</context>
<context>
    <name>UpgradeForceDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Update-venster</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Update vereist</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Release Notes:&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;1. &lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;2.&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;3.&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;4.&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;5.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Releaseopmerkingen:&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;1. &lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;2.&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;3.&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;4.&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;5.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Afsluiten sluit %1 en stopt de update. 
Weet u zeker dat u wilt afsluiten?</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Update voltooid</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>U bent up-to-date!</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version 3.1.0</source>
        <translation>U gebruikt de nieuwste versie 3.1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>U gebruikt de nieuwste versie %1</translation>
    </message>
</context>
<context>
    <name>UpgradeNetFailDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Update-venster</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Controle mislukt</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Probeer het opnieuw, of download updates handmatig van onze website.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klik hier om te downloaden &gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressDlg</name>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Updates downloaden</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Updates worden automatisch gedownload en geïnstalleerd, of u downloadt ze handmatig van onze website.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klik hier om te downloaden &gt;</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Update Completed</source>
        <translation>Update voltooid</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Downloaded latest version, click &amp;quot;Install Now&amp;quot; to proceed.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Nieuwste versie gedownload. Klik op &amp;quot;Nu installeren&amp;quot; om door te gaan.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>Nu installeren</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>In map tonen</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Downloadpagina openen</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Op de achtergrond uitvoeren</translation>
    </message>
    <message>
        <source>&lt;p&gt;Downloaded latest version. Install it from its folder or our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nieuwste versie gedownload. Installeer hem vanuit de map of via onze website.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForceCloseDlg</name>
    <message>
        <source>Update Completed</source>
        <translation>Update voltooid</translation>
    </message>
    <message>
        <source>Exit will close Pelloran and stop update. Are you sure you want to exit?</source>
        <translation>Afsluiten sluit Pelloran en stopt de update. Weet u zeker dat u wilt afsluiten?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForceDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Update-venster</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Updates downloaden</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins Semibold&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins Semibold&apos;; font-size:14px;&quot;&gt;Updates worden automatisch gedownload en geïnstalleerd, of u downloadt ze handmatig van onze website.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klik hier om te downloaden &gt;</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Update Completed</source>
        <translation>Update voltooid</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Downloaded latest version, click &amp;quot;Install Now&amp;quot; to proceed.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Nieuwste versie gedownload. Klik op &amp;quot;Nu installeren&amp;quot; om door te gaan.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>&lt;p&gt;Downloaded latest version. Install it from its folder or our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nieuwste versie gedownload. Installeer hem vanuit de map of via onze website.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>In map tonen</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installeren</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Afsluiten sluit %1 en stopt de update. 
Weet u zeker dat u wilt afsluiten?</translation>
    </message>
</context>
<context>
    <name>VideoPreviewDialog</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>play</source>
        <translation>afspelen</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pauzeren</translation>
    </message>
</context>
<context>
    <name>VideoToGifFileListItem</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Converteren mislukt. Neem contact met ons op &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Video knippen</translation>
    </message>
    <message>
        <source>Convert to GIF</source>
        <translation>Naar GIF converteren</translation>
    </message>
</context>
<context>
    <name>VideoToGifListItemWidget</name>
    <message>
        <source>Convert to GIF</source>
        <translation>Naar GIF converteren</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Het bestand bestaat niet</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email </source>
        <translation>Converteren mislukt. Neem per e-mail contact met ons op </translation>
    </message>
</context>
<context>
    <name>VideoToGifPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Map wijzigen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Alles converteren</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Video naar GIF</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Bestanden selecteren</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Deze map bevat geen ondersteunde audio of video.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Bestand toevoegen</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Alles annuleren</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Weet u zeker dat u de conversie wilt annuleren?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Wilt u de lijst echt verwijderen?</translation>
    </message>
</context>
<context>
    <name>audio_setting_dlgClass</name>
    <message>
        <source>Audio Settings</source>
        <translation>Audio-instellingen</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Samplefrequentie:</translation>
    </message>
    <message>
        <source>Audio Channels:</source>
        <translation>Audiokanalen:</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>Op de hele lijst toepassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ImageConverterListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Converteren mislukt. Neem contact met ons op &gt;</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Uitvoerformaat</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converteren</translation>
    </message>
</context>
<context>
    <name>ImageConverterPage</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Uitvoerformaat:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Map wijzigen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Alles converteren</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Converteren</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Afbeeldingsconverter</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Bestanden selecteren</translation>
    </message>
    <message>
        <source>This folder has no supported image.</source>
        <translation>Deze map bevat geen ondersteunde afbeelding.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Bestand toevoegen</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Alles annuleren</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Weet u zeker dat u de conversie wilt annuleren?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Wilt u de lijst echt verwijderen?</translation>
    </message>
</context>
<context>
    <name>ImageOutputFormatDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ Aangepaste instellingen toevoegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>ImageFileParseWorker</name>
    <message>
        <source>Count the number of files for %1</source>
        <translation>Aantal bestanden in %1 tellen</translation>
    </message>
</context>
<context>
    <name>AVEnhancerListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Acc</source>
        <translation>Acc</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Converteren mislukt. Neem contact met ons op &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Enhance Settings</source>
        <translation>Verbeteringsinstellingen</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Video knippen</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>Verbeteren</translation>
    </message>
    <message>
        <source>The enhanced audio could not be converted.</source>
        <translation>De verbeterde audio kon niet worden geconverteerd.</translation>
    </message>
    <message>
        <source>The enhancer is not available.</source>
        <translation>De verbetering is niet beschikbaar.</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>Geen audio</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>Audio-instellingen</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email </source>
        <translation>Converteren mislukt. Neem contact met ons op via e-mail </translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Het bestand bestaat niet</translation>
    </message>
</context>
<context>
    <name>AVEnhancerPage</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Uitvoerformaat:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Map wijzigen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Alles converteren</translation>
    </message>
    <message>
        <source>Processsing</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>Audioverbeteraar</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Alles exporteren</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Alles annuleren</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Weet u zeker dat u de conversie wilt annuleren?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Bestanden selecteren</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Deze map bevat geen ondersteunde audio of video.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Bestand toevoegen</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Zelfde als bron</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Wilt u de lijst echt verwijderen?</translation>
    </message>
</context>
<context>
    <name>AudioEnhancementRun</name>
    <message>
        <source>The file %1 no longer exists.</source>
        <translation>Het bestand %1 bestaat niet meer.</translation>
    </message>
    <message>
        <source>There is no enhanced audio to level.</source>
        <translation>Er is geen verbeterde audio om te nivelleren.</translation>
    </message>
    <message>
        <source>The enhanced audio is empty.</source>
        <translation>De verbeterde audio is leeg.</translation>
    </message>
    <message>
        <source>The volume could not be levelled.</source>
        <translation>Het volume kon niet worden genivelleerd.</translation>
    </message>
    <message>
        <source>The audio could not be enhanced.</source>
        <translation>De audio kon niet worden verbeterd.</translation>
    </message>
    <message>
        <source>The enhancement was stopped.</source>
        <translation>De verbetering is gestopt.</translation>
    </message>
    <message>
        <source>The audio could not be read from %1.</source>
        <translation>De audio kon niet uit %1 worden gelezen.</translation>
    </message>
    <message>
        <source>The audio could not be read: %1</source>
        <translation>De audio kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>The volume could not be levelled: %1</source>
        <translation>Het volume kon niet worden genivelleerd: %1</translation>
    </message>
    <message>
        <source>The audio could not be enhanced: %1</source>
        <translation>De audio kon niet worden verbeterd: %1</translation>
    </message>
</context>
<context>
    <name>JobFailureText</name>
    <message>
        <source>No space left on device</source>
        <translation>Geen ruimte meer over op apparaat</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Schijfquotum overschreden</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Bestand is te groot</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Bewerking is niet toegestaan</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Alleen-lezen bestandssysteem</translation>
    </message>
    <message>
        <source>The source file no longer exists</source>
        <translation>Het bronbestand bestaat niet meer</translation>
    </message>
    <message>
        <source>The source is damaged or holds no audio or video</source>
        <translation>De bron is beschadigd of bevat geen audio of video</translation>
    </message>
    <message>
        <source>Nothing could be read from the source</source>
        <translation>Er kon niets uit de bron worden gelezen</translation>
    </message>
</context>
<context>
    <name>SourceDamage</name>
    <message>
        <source>The source is damaged: %1 of %2 could be read</source>
        <translation>De bron is beschadigd: %1 van %2 kon worden gelezen</translation>
    </message>
    <message>
        <source>The source is damaged: parts of it could not be read</source>
        <translation>De bron is beschadigd: delen ervan konden niet worden gelezen</translation>
    </message>
</context>
<context>
    <name>AudioEnhancerSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> Analyseert de luidheid en brengt het volume automatisch in balans.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> Deze instellingen worden toegepast op alle bestanden in de lijst.</translation>
    </message>
</context>
<context>
    <name>AudioExportAllSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> Analyseert de luidheid en brengt het volume automatisch in balans.</translation>
    </message>
</context>
<context>
    <name>audio_enhancer_setting</name>
    <message>
        <source>Original</source>
        <translation>Origineel</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Verbeterd</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>Verbeteringsmodus</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – Geoptimaliseerd voor nummers en instrumentale muziek.</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Spraak</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – Geoptimaliseerd voor spraak en gesproken opnamen.</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>Audioverbetering</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>Automatisch volume</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>Op de hele lijst toepassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
</context>
<context>
    <name>audio_export_all_settingClass</name>
    <message>
        <source>Audio Enhancer Setting</source>
        <translation>Instellingen audioverbetering</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>Verbeteringsmodus</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – Geoptimaliseerd voor nummers en instrumentale muziek.</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Spraak</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – Geoptimaliseerd voor spraak en gesproken opnamen.</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>Audioverbetering</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>Automatisch volume</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>AVTrimmerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Uitvoerformaat:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Map wijzigen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Alles converteren</translation>
    </message>
    <message>
        <source>Trimming</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Bestanden selecteren</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Deze map bevat geen ondersteunde audio of video.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Bestand toevoegen</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Video knippen</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Audio knippen</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Alles annuleren</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Weet u zeker dat u de conversie wilt annuleren?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Wilt u de lijst echt verwijderen?</translation>
    </message>
</context>
<context>
    <name>audio_trimmer_pageClass</name>
    <message>
        <source>audio_trimmer_page</source>
        <translation>audio_trimmer_page</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Audio knippen</translation>
    </message>
    <message>
        <source>00:00:00/00:00:00</source>
        <translation>00:00:00/00:00:00</translation>
    </message>
    <message>
        <source>Trim Duration</source>
        <translation>Knipduur</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Begin:</translation>
    </message>
    <message>
        <source>Set to current time</source>
        <translation>Op huidige tijd zetten</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Einde:</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Infaden</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3s</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Uitfaden</translation>
    </message>
    <message>
        <source>Reverse Audio</source>
        <translation>Audio omkeren</translation>
    </message>
    <message>
        <source>1x</source>
        <translation>1x</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Snelheid:</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Enable Auto Volume</source>
        <translation>Automatisch volume inschakelen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>AudioTrimmerPage</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> Analyseert de luidheid van de audio en brengt het volume automatisch in balans.</translation>
    </message>
    <message>
        <source>This audio cannot be previewed.</source>
        <translation>Van deze audio kan geen voorbeeld worden afgespeeld.</translation>
    </message>
    <message>
        <source>The range from %1 to %2 is empty. Set an end time after the start time.</source>
        <translation>Het bereik van %1 tot %2 is leeg. Stel een eindtijd na de begintijd in.</translation>
    </message>
    <message>
        <source>The end time %1 is before the start time %2. Set an end time after the start time.</source>
        <translation>De eindtijd %1 ligt vóór de begintijd %2. Stel een eindtijd na de begintijd in.</translation>
    </message>
</context>
<context>
    <name>VideoCutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Video knippen</translation>
    </message>
    <message>
        <source>Trim Duration</source>
        <translation>Knipduur</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Begin:</translation>
    </message>
    <message>
        <source>Select current time</source>
        <translation>Huidige tijd kiezen</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Einde:</translation>
    </message>
    <message>
        <source>Crop Video</source>
        <translation>Video bijsnijden</translation>
    </message>
    <message>
        <source>X-Axis:</source>
        <translation>X-as:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>Y-Axis:</source>
        <translation>Y-as:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hoogte:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolutie:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pauzeren</translation>
    </message>
    <message>
        <source>play</source>
        <translation>afspelen</translation>
    </message>
</context>
<context>
    <name>UpgradeInstall</name>
    <message>
        <source>The installer did not start. You can try again.</source>
        <translation>Het installatieprogramma is niet gestart. U kunt het opnieuw proberen.</translation>
    </message>
</context>
<context>
    <name>WaveformFeed</name>
    <message>
        <source>Loading waveform %1%</source>
        <translation>Golfvorm laden %1%</translation>
    </message>
    <message>
        <source>This file cannot be played, so its waveform cannot be shown.</source>
        <translation>Dit bestand kan niet worden afgespeeld, dus de golfvorm kan niet worden getoond.</translation>
    </message>
    <message>
        <source>The waveform could not be read from this file.</source>
        <translation>De golfvorm kon niet uit dit bestand worden gelezen.</translation>
    </message>
</context>
</TS>
