<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message id="navClouds">
        <source>My Clouds</source>
        <translation>Meine Clouds</translation>
    </message>
    <message id="navDevices">
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message id="navHistory">
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message id="navHome">
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message id="navInbox">
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message id="navSend">
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message id="navServers">
        <source>Network storage</source>
        <translation>Netzwerkspeicher</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="navSync">
        <source>Sync &amp; Backup</source>
        <translation>Sync &amp; Sicherung</translation>
    </message>
    <message id="catDocuments">
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message id="catDownloads">
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message id="catMusic">
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message id="catPhotos">
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message id="catVideos">
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message id="emptyTransfers">
        <source>No transfers yet</source>
        <translation>Noch keine Übertragungen</translation>
    </message>
    <message id="homeNearby">
        <source>Nearby devices</source>
        <translation>Geräte in der Nähe</translation>
    </message>
    <message id="homeReceive">
        <source>Receive</source>
        <translation>Empfangen</translation>
    </message>
    <message id="homeReceiveHint">
        <source>Get files from a nearby device</source>
        <translation>Dateien von einem Gerät in der Nähe empfangen</translation>
    </message>
    <message id="homeRecent">
        <source>Recent transfers</source>
        <translation>Letzte Übertragungen</translation>
    </message>
    <message id="homeSend">
        <source>Send files</source>
        <translation>Dateien senden</translation>
    </message>
    <message id="homeSendHint">
        <source>Choose files or a folder</source>
        <translation>Dateien oder einen Ordner auswählen</translation>
    </message>
    <message id="homeTagline">
        <source>Share files securely between your devices.</source>
        <translation>Dateien sicher zwischen Ihren Geräten teilen.</translation>
    </message>
    <message id="homeUpload">
        <source>Upload to cloud</source>
        <translation>In die Cloud hochladen</translation>
    </message>
    <message id="homeWelcome">
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message id="quickAccess">
        <source>Quick access</source>
        <translation>Schnellzugriff</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message id="openFolderFailed">
        <source>Could not open the folder.</source>
        <translation>Der Ordner konnte nicht geöffnet werden.</translation>
    </message>
    <message id="receivedFolder">
        <source>Received files folder</source>
        <translation>Ordner für empfangene Dateien</translation>
    </message>
    <message id="transferAccept">
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message id="transferActive">
        <source>Transferring</source>
        <translation>Wird übertragen</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message id="transferCompleted">
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message id="transferFailed">
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message id="transferHeld">
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message id="transferPaused">
        <source>Paused — reconnecting</source>
        <translation>Unterbrochen – Verbindung wird wiederhergestellt</translation>
    </message>
    <message id="transferPending">
        <source>Waiting for approval</source>
        <translation>Wartet auf Bestätigung</translation>
    </message>
    <message id="transferQueued">
        <source>Queued</source>
        <translation>In der Warteschlange</translation>
    </message>
    <message id="transferReject">
        <source>Reject</source>
        <translation>Ablehnen</translation>
    </message>
    <message id="transferRejected">
        <source>Rejected</source>
        <translation>Abgelehnt</translation>
    </message>
    <message id="linkHint">
        <source>Open this link in a browser on the same network. It works while this window is open.</source>
        <translation>Öffnen Sie diesen Link in einem Browser im selben Netzwerk. Er funktioniert, solange dieses Fenster geöffnet ist.</translation>
    </message>
    <message id="linkNeedsSelection">
        <source>First choose files to share.</source>
        <translation>Wählen Sie zuerst die Dateien aus, die Sie teilen möchten.</translation>
    </message>
    <message id="linkWarning">
        <source>The link is not encrypted. Use it only on networks you trust.</source>
        <translation>Der Link ist nicht verschlüsselt. Verwenden Sie ihn nur in Netzwerken, denen Sie vertrauen.</translation>
    </message>
    <message id="messageAdd">
        <source>Add message</source>
        <translation>Nachricht hinzufügen</translation>
    </message>
    <message id="messageCopy">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="messageHint">
        <source>Write a message</source>
        <translation>Nachricht schreiben</translation>
    </message>
    <message id="messageOpen">
        <source>Read message</source>
        <translation>Nachricht lesen</translation>
    </message>
    <message id="messageUnavailable">
        <source>Message is no longer available.</source>
        <translation>Die Nachricht ist nicht mehr verfügbar.</translation>
    </message>
    <message id="modeHelp">
        <source>Explanation</source>
        <translation>Erklärung</translation>
    </message>
    <message id="modeHelpTitle">
        <source>Send modes</source>
        <translation>Sendemodi</translation>
    </message>
    <message id="modeLink">
        <source>Share by link</source>
        <translation>Per Link teilen</translation>
    </message>
    <message id="modeLinkBody">
        <source>People without Tandelo can download the selection in a browser on the same network.</source>
        <translation>Auch wer Tandelo nicht hat, kann die Auswahl in einem Browser im selben Netzwerk herunterladen.</translation>
    </message>
    <message id="modeMulti">
        <source>Multiple recipients</source>
        <translation>Mehrere Empfänger</translation>
    </message>
    <message id="modeMultiBody">
        <source>Send the same selection to several devices, one after another. The selection stays.</source>
        <translation>Dieselbe Auswahl nacheinander an mehrere Geräte senden. Die Auswahl bleibt erhalten.</translation>
    </message>
    <message id="modeSingle">
        <source>Single recipient</source>
        <translation>Ein Empfänger</translation>
    </message>
    <message id="modeSingleBody">
        <source>Sends to one device. The selection is cleared once the transfer completes.</source>
        <translation>Sendet an ein Gerät. Nach Abschluss der Übertragung wird die Auswahl geleert.</translation>
    </message>
    <message id="pasteEmpty">
        <source>There is no text to send in the clipboard.</source>
        <translation>Die Zwischenablage enthält keinen Text zum Senden.</translation>
    </message>
    <message id="pasteText">
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message id="selectionAdd">
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message id="selectionEdit">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="selectionFiles">
        <source>Files: {count}</source>
        <translation>Dateien: {count}</translation>
    </message>
    <message id="selectionRemove">
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message id="selectionRemoveAll">
        <source>Remove all</source>
        <translation>Alle entfernen</translation>
    </message>
    <message id="selectionSize">
        <source>Size: {size}</source>
        <translation>Größe: {size}</translation>
    </message>
    <message id="selectionTitle">
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message id="selectionTooLarge">
        <source>The selection is too large.</source>
        <translation>Die Auswahl ist zu groß.</translation>
    </message>
    <message id="sendAppPackage">
        <source>App package</source>
        <translation>App-Paket</translation>
    </message>
    <message id="sendFiles">
        <source>Choose files</source>
        <translation>Dateien auswählen</translation>
    </message>
    <message id="sendFolder">
        <source>Choose folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message id="sendMedia">
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message id="sendMessage">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="sendMode">
        <source>Send mode</source>
        <translation>Sendemodus</translation>
    </message>
    <message id="sendSourceTitle">
        <source>What would you like to send?</source>
        <translation>Was möchten Sie senden?</translation>
    </message>
    <message id="shareFailed">
        <source>The shared content couldn't be added.</source>
        <translation>Die geteilten Inhalte konnten nicht hinzugefügt werden.</translation>
    </message>
    <message id="receivedFilesEmpty">
        <source>No received files of this kind</source>
        <translation>Keine empfangenen Dateien dieser Art</translation>
    </message>
    <message id="receiveWaiting">
        <source>Waiting for files</source>
        <translation>Warten auf Dateien</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="actionPair">
        <source>Pair</source>
        <translation>Koppeln</translation>
    </message>
    <message id="devicePickerTips">
        <source>Device missing? Keep Tandelo on its screen, allow local network access, then refresh.</source>
        <translation>Gerät wird nicht angezeigt? Lassen Sie Tandelo auf dem anderen Gerät im Vordergrund geöffnet, erlauben Sie den Zugriff auf das lokale Netzwerk und aktualisieren Sie dann die Liste.</translation>
    </message>
    <message id="devicesEmptyBody">
        <source>Device discovery is not enabled in this version yet.</source>
        <translation>Die Gerätesuche ist in dieser Version noch nicht verfügbar.</translation>
    </message>
    <message id="devicesEmptyHint">
        <source>Open Tandelo on another device connected to the same Wi-Fi network.</source>
        <translation>Öffnen Sie Tandelo auf einem anderen Gerät im selben WLAN.</translation>
    </message>
    <message id="devicesScanning">
        <source>Looking for devices nearby…</source>
        <translation>Suche nach Geräten in der Nähe …</translation>
    </message>
    <message id="discoverableAs">
        <source>Visible to nearby devices as {name}</source>
        <translation>Für Geräte in der Nähe sichtbar als {name}</translation>
    </message>
    <message id="discoveryFailed">
        <source>Device discovery couldn't start</source>
        <translation>Die Gerätesuche konnte nicht gestartet werden</translation>
    </message>
    <message id="discoveryFailedBody">
        <source>Check that Tandelo is allowed to use the local network, then try again.</source>
        <translation>Prüfen Sie, ob Tandelo das lokale Netzwerk verwenden darf, und versuchen Sie es dann erneut.</translation>
    </message>
    <message id="emptyDevices">
        <source>No devices found</source>
        <translation>Keine Geräte gefunden</translation>
    </message>
    <message id="favoritesEmpty">
        <source>No favorite devices yet.</source>
        <translation>Noch keine Favoriten.</translation>
    </message>
    <message id="favoritesTitle">
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message id="fingerprintLabel">
        <source>Fingerprint</source>
        <translation>Fingerabdruck</translation>
    </message>
    <message id="identityUnavailable">
        <source>Secure identity unavailable</source>
        <translation>Sichere Identität nicht verfügbar</translation>
    </message>
    <message id="identityUnavailableBody">
        <source>This device can't be announced because its secure key could not be created or read.</source>
        <translation>Dieses Gerät kann nicht sichtbar gemacht werden, weil sein Sicherheitsschlüssel weder erstellt noch gelesen werden konnte.</translation>
    </message>
    <message id="nearbyRefresh">
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="noNetwork">
        <source>Not connected to a local network</source>
        <translation>Keine Verbindung zu einem lokalen Netzwerk</translation>
    </message>
    <message id="noNetworkBody">
        <source>Connect to the same Wi-Fi or wired network as the other device. A hotspot also works.</source>
        <translation>Verbinden Sie sich mit demselben WLAN oder kabelgebundenen Netzwerk wie das andere Gerät. Ein Hotspot funktioniert auch.</translation>
    </message>
    <message id="notPaired">
        <source>Not paired</source>
        <translation>Nicht gekoppelt</translation>
    </message>
    <message id="platformUnknown">
        <source>Unknown device</source>
        <translation>Unbekanntes Gerät</translation>
    </message>
    <message id="statusChecking">
        <source>Checking…</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message id="statusMismatch">
        <source>Identity mismatch</source>
        <translation>Identität stimmt nicht überein</translation>
    </message>
    <message id="statusReachable">
        <source>Reachable</source>
        <translation>Erreichbar</translation>
    </message>
    <message id="statusUnreachable">
        <source>Not reachable</source>
        <translation>Nicht erreichbar</translation>
    </message>
    <message id="thisDevice">
        <source>This device</source>
        <translation>Dieses Gerät</translation>
    </message>
    <message id="trusted">
        <source>Paired</source>
        <translation>Gekoppelt</translation>
    </message>
    <message id="pairBody">
        <source>Compare the fingerprints on both devices. Pair only if they are identical.</source>
        <translation>Vergleichen Sie die Fingerabdrücke auf beiden Geräten. Koppeln Sie nur, wenn sie identisch sind.</translation>
    </message>
    <message id="pairConfirm">
        <source>They match — pair</source>
        <translation>Stimmen überein – koppeln</translation>
    </message>
    <message id="pairedSnack">
        <source>Paired with {name}</source>
        <translation>Mit {name} gekoppelt</translation>
    </message>
    <message id="pairNeedsVerified">
        <source>Waiting for this device to prove its identity…</source>
        <translation>Warten, bis dieses Gerät seine Identität nachweist …</translation>
    </message>
    <message id="pairQrHint">
        <source>The other device can scan this QR code to verify this device.</source>
        <translation>Das andere Gerät kann diesen QR-Code scannen, um dieses Gerät zu überprüfen.</translation>
    </message>
    <message id="pairTitle">
        <source>Pair with {name}</source>
        <translation>Mit {name} koppeln</translation>
    </message>
    <message id="unpair">
        <source>Remove pairing</source>
        <translation>Kopplung aufheben</translation>
    </message>
    <message id="addressConfirm">
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message id="addressExample">
        <source>Example: {example}</source>
        <translation>Beispiel: {example}</translation>
    </message>
    <message id="addressHashtag">
        <source>Hashtag</source>
        <translation>Hashtag</translation>
    </message>
    <message id="addressInvalid">
        <source>Invalid address.</source>
        <translation>Ungültige Adresse.</translation>
    </message>
    <message id="addressNotFound">
        <source>No Tandelo device answered at this address.</source>
        <translation>Unter dieser Adresse hat kein Tandelo-Gerät geantwortet.</translation>
    </message>
    <message id="addressOwn">
        <source>This device: {addresses}</source>
        <translation>Dieses Gerät: {addresses}</translation>
    </message>
    <message id="addressTab">
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message id="addressTitle">
        <source>Enter address</source>
        <translation>Adresse eingeben</translation>
    </message>
    <message id="troubleBlockedBody">
        <source>Your Wi-Fi may block traffic between devices (access point or client isolation). Turn it off in the router settings; guest networks often have it on. A VPN or firewall can also block Tandelo (port {port}).</source>
        <translation>Ihr WLAN blockiert möglicherweise den Datenverkehr zwischen Geräten (AP- oder Client-Isolation). Schalten Sie diese in den Router-Einstellungen aus; in Gastnetzen ist sie oft aktiv. Auch ein VPN oder eine Firewall kann Tandelo blockieren (Port {port}).</translation>
    </message>
    <message id="troubleBlockedTitle">
        <source>Devices can neither find nor reach each other</source>
        <translation>Die Geräte können sich weder finden noch erreichen</translation>
    </message>
    <message id="troubleFindBody">
        <source>Put all devices on the same Wi-Fi, keep Tandelo open on them and allow local network access. You can also enter the other device’s address. If that works, add it to your favorites.</source>
        <translation>Verbinden Sie alle Geräte mit demselben WLAN, lassen Sie Tandelo darauf geöffnet und erlauben Sie den Zugriff auf das lokale Netzwerk. Sie können auch die Adresse des anderen Geräts eingeben. Wenn das funktioniert, fügen Sie es Ihren Favoriten hinzu.</translation>
    </message>
    <message id="troubleFindTitle">
        <source>This device cannot find other devices</source>
        <translation>Dieses Gerät findet keine anderen Geräte</translation>
    </message>
    <message id="troubleTitle">
        <source>Troubleshooting</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message id="clearHistory">
        <source>Clear history</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message id="clearHistoryBody">
        <source>The list is cleared. Received files stay on this device.</source>
        <translation>Die Liste wird geleert. Empfangene Dateien bleiben auf diesem Gerät.</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="filterAnyStatus">
        <source>Any status</source>
        <translation>Jeder Status</translation>
    </message>
    <message id="filterIncoming">
        <source>Incoming</source>
        <translation>Eingehend</translation>
    </message>
    <message id="filterOutgoing">
        <source>Outgoing</source>
        <translation>Ausgehend</translation>
    </message>
    <message id="advancedSettings">
        <source>Advanced settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message id="changeFolder">
        <source>Change folder</source>
        <translation>Ordner ändern</translation>
    </message>
    <message id="deviceName">
        <source>Device name</source>
        <translation>Gerätename</translation>
    </message>
    <message id="deviceNameHint">
        <source>Name shown to nearby devices</source>
        <translation>Name, den Geräte in der Nähe sehen</translation>
    </message>
    <message id="deviceNameInvalid">
        <source>Enter a valid device name.</source>
        <translation>Geben Sie einen gültigen Gerätenamen ein.</translation>
    </message>
    <message id="deviceNameSave">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="encryptionAlways">
        <source>Transfers are always encrypted</source>
        <translation>Übertragungen sind immer verschlüsselt</translation>
    </message>
    <message id="folderNotUsable">
        <source>This folder cannot be used. Choose one inside Downloads or Documents.</source>
        <translation>Dieser Ordner kann nicht verwendet werden. Wählen Sie einen Ordner innerhalb von „Downloads“ oder „Dokumente“.</translation>
    </message>
    <message id="languageSystem">
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message id="linkHelp">
        <source>Help center</source>
        <translation>Hilfe-Center</translation>
    </message>
    <message id="linkPrivacy">
        <source>Privacy policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message id="linkSupport">
        <source>Email support</source>
        <translation>Support per E-Mail</translation>
    </message>
    <message id="linkTerms">
        <source>Terms of use</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message id="privacyBody">
        <source>Tandelo uses no servers. Your files never pass through Tandelo infrastructure.</source>
        <translation>Tandelo verwendet keine Server. Ihre Dateien laufen nie über eine Infrastruktur von Tandelo.</translation>
    </message>
    <message id="receiveAutoAccept">
        <source>Auto-accept from trusted devices</source>
        <translation>Von vertrauenswürdigen Geräten automatisch annehmen</translation>
    </message>
    <message id="receiveAutoAcceptHint">
        <source>Files from devices you paired are saved without asking.</source>
        <translation>Dateien von gekoppelten Geräten werden ohne Nachfrage gespeichert.</translation>
    </message>
    <message id="receivePause">
        <source>Pause receiving</source>
        <translation>Empfang pausieren</translation>
    </message>
    <message id="receivePauseHint">
        <source>Every incoming transfer is declined.</source>
        <translation>Jede eingehende Übertragung wird abgelehnt.</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message id="settingsAnimations">
        <source>Animations</source>
        <translation>Animationen</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="settingsPrivacy">
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Wie System</translation>
    </message>
    <message id="useAppFolder">
        <source>Use app folder</source>
        <translation>App-Ordner verwenden</translation>
    </message>
    <message id="useDefaultFolder">
        <source>Use Downloads</source>
        <translation>Downloads verwenden</translation>
    </message>
    <message id="versionLabel">
        <source>Version {version}</source>
        <translation>Version {version}</translation>
    </message>
    <message id="viewLicenses">
        <source>View licenses</source>
        <translation>Lizenzen anzeigen</translation>
    </message>
    <message id="nasAdd">
        <source>Add server</source>
        <translation>Server hinzufügen</translation>
    </message>
    <message id="nasAddAnother">
        <source>Add another server first.</source>
        <translation>Fügen Sie zuerst einen weiteren Server hinzu.</translation>
    </message>
    <message id="nasAddHint">
        <source>Add SMB 2/3, SFTP, or HTTPS WebDAV.</source>
        <translation>SMB 2/3, SFTP oder HTTPS-WebDAV hinzufügen.</translation>
    </message>
    <message id="nasAddServer">
        <source>Add server</source>
        <translation>Server hinzufügen</translation>
    </message>
    <message id="nasAuthFailed">
        <source>The user name or password was not accepted.</source>
        <translation>Benutzername oder Passwort wurde nicht akzeptiert.</translation>
    </message>
    <message id="nasBytes">
        <source>bytes</source>
        <translation>Byte</translation>
    </message>
    <message id="nasCertificate">
        <source>The server certificate is not trusted.</source>
        <translation>Das Serverzertifikat ist nicht vertrauenswürdig.</translation>
    </message>
    <message id="nasCertificateChanged">
        <source>The server certificate has changed. Edit the server and check it before trusting again.</source>
        <translation>Das Serverzertifikat hat sich geändert. Bearbeiten Sie den Server und prüfen Sie das Zertifikat, bevor Sie ihm wieder vertrauen.</translation>
    </message>
    <message id="nasCertificateExplain">
        <source>This device cannot verify the server. Compare the fingerprint with the one on your server. Only this certificate will be accepted.</source>
        <translation>Dieses Gerät kann den Server nicht überprüfen. Vergleichen Sie den Fingerabdruck mit dem auf Ihrem Server. Nur dieses Zertifikat wird akzeptiert.</translation>
    </message>
    <message id="nasCertificateTitle">
        <source>Trust this certificate?</source>
        <translation>Diesem Zertifikat vertrauen?</translation>
    </message>
    <message id="nasCloudFolder">
        <source>Cloud folder</source>
        <translation>Cloud-Ordner</translation>
    </message>
    <message id="nasConnectCloud">
        <source>Connect a cloud account first.</source>
        <translation>Verbinden Sie zuerst ein Cloud-Konto.</translation>
    </message>
    <message id="nasConnectionName">
        <source>Connection name</source>
        <translation>Name der Verbindung</translation>
    </message>
    <message id="nasCopyServer">
        <source>Copy to server</source>
        <translation>Auf Server kopieren</translation>
    </message>
    <message id="nasDenied">
        <source>You do not have permission for this folder or file.</source>
        <translation>Sie haben keine Berechtigung für diesen Ordner oder diese Datei.</translation>
    </message>
    <message id="nasDiscover">
        <source>Find servers</source>
        <translation>Server suchen</translation>
    </message>
    <message id="nasDownload">
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message id="nasEdit">
        <source>Edit</source>
        <translation>Ändern</translation>
    </message>
    <message id="nasEditServer">
        <source>Edit server</source>
        <translation>Server bearbeiten</translation>
    </message>
    <message id="nasEmpty">
        <source>Folder is empty</source>
        <translation>Der Ordner ist leer</translation>
    </message>
    <message id="nasFailed">
        <source>The operation could not be completed.</source>
        <translation>Der Vorgang konnte nicht abgeschlossen werden.</translation>
    </message>
    <message id="nasFingerprint">
        <source>Verified host key SHA256 fingerprint</source>
        <translation>Geprüfter SHA256-Fingerabdruck des Hostschlüssels</translation>
    </message>
    <message id="nasFingerprintHelp">
        <source>Compare with a trusted source before saving</source>
        <translation>Vor dem Speichern mit einer vertrauenswürdigen Quelle vergleichen</translation>
    </message>
    <message id="nasFromCloud">
        <source>From cloud</source>
        <translation>Aus der Cloud</translation>
    </message>
    <message id="nasHost">
        <source>Host or IP address</source>
        <translation>Host oder IP-Adresse</translation>
    </message>
    <message id="nasHostKeyChanged">
        <source>The server identity (SSH fingerprint) does not match. Verify it before connecting.</source>
        <translation>Die Identität des Servers (SSH-Fingerabdruck) stimmt nicht überein. Prüfen Sie sie, bevor Sie sich verbinden.</translation>
    </message>
    <message id="nasHttpsWarning">
        <source>HTTPS certificate validation required.</source>
        <translation>HTTPS-Zertifikatsprüfung erforderlich.</translation>
    </message>
    <message id="nasIncomplete">
        <source>The file did not arrive completely. Try again.</source>
        <translation>Die Datei ist nicht vollständig angekommen. Versuchen Sie es erneut.</translation>
    </message>
    <message id="nasInvalid">
        <source>Check the name, server, port, share or fingerprint.</source>
        <translation>Prüfen Sie Name, Server, Port, Freigabe und Fingerabdruck.</translation>
    </message>
    <message id="nasKeyChoose">
        <source>Choose SSH private key</source>
        <translation>Privaten SSH-Schlüssel auswählen</translation>
    </message>
    <message id="nasKeyInvalid">
        <source>The SSH key could not be read. Check the file and its passphrase.</source>
        <translation>Der SSH-Schlüssel konnte nicht gelesen werden. Prüfen Sie die Datei und ihre Passphrase.</translation>
    </message>
    <message id="nasKeyPassphrase">
        <source>Key passphrase (if any)</source>
        <translation>Passphrase des Schlüssels (falls vorhanden)</translation>
    </message>
    <message id="nasKeySaved">
        <source>SSH key ready</source>
        <translation>SSH-Schlüssel bereit</translation>
    </message>
    <message id="nasNewPassword">
        <source>New password (leave blank to keep)</source>
        <translation>Neues Passwort (leer lassen, um es beizubehalten)</translation>
    </message>
    <message id="nasNoDiscovery">
        <source>No SMB server advertised on this network.</source>
        <translation>In diesem Netzwerk meldet sich kein SMB-Server.</translation>
    </message>
    <message id="nasNoServers">
        <source>No servers connected</source>
        <translation>Keine Server verbunden</translation>
    </message>
    <message id="nasPassword">
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message id="nasPasswordAgain">
        <source>Enter the password. It is needed again when the server or user changes.</source>
        <translation>Geben Sie das Passwort ein. Es wird erneut benötigt, wenn sich Server oder Benutzer ändern.</translation>
    </message>
    <message id="nasPort">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="nasProtocol">
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message id="nasRemove">
        <source>Remove</source>
        <translation>Löschen</translation>
    </message>
    <message id="nasRemoveConfirm">
        <source>Remove this saved connection?</source>
        <translation>Diese gespeicherte Verbindung löschen?</translation>
    </message>
    <message id="nasRename">
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message id="nasRootPath">
        <source>Root path (optional)</source>
        <translation>Stammpfad (optional)</translation>
    </message>
    <message id="nasSaved">
        <source>Saved servers</source>
        <translation>Gespeicherte Server</translation>
    </message>
    <message id="nasSearch">
        <source>Search this server</source>
        <translation>Auf diesem Server suchen</translation>
    </message>
    <message id="nasSearchPartial">
        <source>Some folders were not searched, so results may be missing.</source>
        <translation>Einige Ordner wurden nicht durchsucht, daher fehlen möglicherweise Ergebnisse.</translation>
    </message>
    <message id="nasServers">
        <source>SMB servers</source>
        <translation>SMB-Server</translation>
    </message>
    <message id="nasSftpWarning">
        <source>SSH host key fingerprint required.</source>
        <translation>Fingerabdruck des SSH-Hostschlüssels erforderlich.</translation>
    </message>
    <message id="nasShare">
        <source>SMB share</source>
        <translation>SMB-Freigabe</translation>
    </message>
    <message id="nasSmb2Warning">
        <source>SMB 2 requires signing; file contents are not encrypted. Prefer SMB 3.</source>
        <translation>SMB 2 erfordert Signierung; Dateiinhalte werden nicht verschlüsselt. SMB 3 ist vorzuziehen.</translation>
    </message>
    <message id="nasSmb3Warning">
        <source>SMB 3 encryption and signing required.</source>
        <translation>SMB-3-Verschlüsselung und -Signierung erforderlich.</translation>
    </message>
    <message id="nasTitle">
        <source>Network storage</source>
        <translation>Netzwerkspeicher</translation>
    </message>
    <message id="nasTrust">
        <source>Trust</source>
        <translation>Vertrauen</translation>
    </message>
    <message id="nasUnreachable">
        <source>The server could not be reached. Check the address and that it is on.</source>
        <translation>Der Server ist nicht erreichbar. Prüfen Sie die Adresse und ob er eingeschaltet ist.</translation>
    </message>
    <message id="nasUp">
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message id="nasUsername">
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="cloudAccount">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="cloudAccounts">
        <source>Cloud accounts</source>
        <translation>Cloud-Konten</translation>
    </message>
    <message id="cloudConnectAnother">
        <source>Connect another cloud account first.</source>
        <translation>Verbinden Sie zuerst ein weiteres Cloud-Konto.</translation>
    </message>
    <message id="cloudCopyToCloud">
        <source>Copy to cloud</source>
        <translation>In die Cloud kopieren</translation>
    </message>
    <message id="cloudDownloadExport">
        <source>Download / export</source>
        <translation>Herunterladen / Exportieren</translation>
    </message>
    <message id="cloudFileActions">
        <source>File actions</source>
        <translation>Dateiaktionen</translation>
    </message>
    <message id="cloudFiles">
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message id="cloudLocalUnavailable">
        <source>Local transfer is unavailable.</source>
        <translation>Die lokale Übertragung ist nicht verfügbar.</translation>
    </message>
    <message id="cloudName">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="cloudNameTaken">
        <source>That name is already in use.</source>
        <translation>Dieser Name wird bereits verwendet.</translation>
    </message>
    <message id="cloudNetworkError">
        <source>Could not reach the cloud. Check your connection and try again.</source>
        <translation>Die Cloud ist nicht erreichbar. Prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message id="cloudNewFolder">
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message id="cloudNoFiles">
        <source>No files in this folder.</source>
        <translation>Dieser Ordner enthält keine Dateien.</translation>
    </message>
    <message id="cloudNoOneDrive">
        <source>No OneDrive was found for this account. Sign in at onedrive.live.com with this account once, then try again.</source>
        <translation>Für dieses Konto wurde kein OneDrive gefunden. Melden Sie sich einmal mit diesem Konto auf onedrive.live.com an und versuchen Sie es dann erneut.</translation>
    </message>
    <message id="cloudNotConfigured">
        <source>Connecting to {provider} is not available in this version yet.</source>
        <translation>Die Verbindung mit {provider} ist in dieser Version noch nicht verfügbar.</translation>
    </message>
    <message id="cloudNotConfiguredShort">
        <source>Not available yet</source>
        <translation>Noch nicht verfügbar</translation>
    </message>
    <message id="cloudRefresh">
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="cloudRemoveAccount">
        <source>Remove account</source>
        <translation>Konto entfernen</translation>
    </message>
    <message id="cloudRename">
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message id="cloudsBody">
        <source>Connect your own cloud storage directly from your device. No Tandelo server is involved.</source>
        <translation>Verbinden Sie Ihren eigenen Cloud-Speicher direkt von Ihrem Gerät aus. Es ist kein Tandelo-Server beteiligt.</translation>
    </message>
    <message id="cloudSendToDevice">
        <source>Send to device</source>
        <translation>An Gerät senden</translation>
    </message>
    <message id="cloudSignInAgain">
        <source>The session has expired. Tap the provider card to connect again.</source>
        <translation>Die Sitzung ist abgelaufen. Wählen Sie die Karte des Anbieters aus, um sich erneut zu verbinden.</translation>
    </message>
    <message id="cloudStorageFull">
        <source>The storage is full.</source>
        <translation>Der Speicher ist voll.</translation>
    </message>
    <message id="cloudTransfer">
        <source>Cloud transfer</source>
        <translation>Cloud-Übertragung</translation>
    </message>
    <message id="cloudUpload">
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message id="cloudUsed">
        <source>{size} used</source>
        <translation>{size} belegt</translation>
    </message>
    <message id="syncAccount">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="syncAutomatic">
        <source>Automatic while app is open</source>
        <translation>Automatisch, solange die App geöffnet ist</translation>
    </message>
    <message id="syncAutoNote">
        <source>Automatic sync runs only while Tandelo is open. Receiving devices still require approval.</source>
        <translation>Die automatische Synchronisierung läuft nur, solange Tandelo geöffnet ist. Empfangende Geräte müssen weiterhin zustimmen.</translation>
    </message>
    <message id="syncBusy">
        <source>Already running.</source>
        <translation>Läuft bereits.</translation>
    </message>
    <message id="syncCancelled">
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message id="syncChooseFolder">
        <source>Choose folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message id="syncClipboard">
        <source>Share clipboard</source>
        <translation>Zwischenablage teilen</translation>
    </message>
    <message id="syncCloud">
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message id="syncCloudFolderId">
        <source>Cloud folder ID (blank = root)</source>
        <translation>Cloud-Ordner-ID (leer = Stammordner)</translation>
    </message>
    <message id="syncCompleted">
        <source>Completed</source>
        <translation>Fertig</translation>
    </message>
    <message id="syncCopied">
        <source>copied</source>
        <translation>kopiert</translation>
    </message>
    <message id="syncEditProfile">
        <source>Edit sync profile</source>
        <translation>Sync-Profil bearbeiten</translation>
    </message>
    <message id="syncEmpty">
        <source>No sync profiles</source>
        <translation>Keine Sync-Profile</translation>
    </message>
    <message id="syncEmptyHint">
        <source>Choose a local folder, NAS, cloud account, or mobile photo library.</source>
        <translation>Wählen Sie einen lokalen Ordner, ein NAS, ein Cloud-Konto oder die Fotomediathek eines Mobilgeräts.</translation>
    </message>
    <message id="syncFailed">
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message id="syncFailedFiles">
        <source>Files not copied</source>
        <translation>Nicht kopierte Dateien</translation>
    </message>
    <message id="syncFileUnreadable">
        <source>A file could not be read or written.</source>
        <translation>Eine Datei konnte nicht gelesen oder geschrieben werden.</translation>
    </message>
    <message id="syncFolderPath">
        <source>Folder path (blank = root)</source>
        <translation>Ordnerpfad (leer = Stammordner)</translation>
    </message>
    <message id="syncFromHour">
        <source>From hour (0–23)</source>
        <translation>Ab Stunde (0–23)</translation>
    </message>
    <message id="syncLocal">
        <source>Local folder</source>
        <translation>Lokaler Ordner</translation>
    </message>
    <message id="syncName">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="syncNas">
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message id="syncNeedsCharging">
        <source>Waiting for the charger.</source>
        <translation>Warten auf das Ladegerät.</translation>
    </message>
    <message id="syncNeedsWifi">
        <source>Waiting for Wi-Fi.</source>
        <translation>Warten auf WLAN.</translation>
    </message>
    <message id="syncNestedFolders">
        <source>The two folders cannot be inside each other.</source>
        <translation>Die beiden Ordner dürfen nicht ineinander liegen.</translation>
    </message>
    <message id="syncNew">
        <source>New sync</source>
        <translation>Neue Synchronisierung</translation>
    </message>
    <message id="syncNewProfile">
        <source>New sync profile</source>
        <translation>Neues Sync-Profil</translation>
    </message>
    <message id="syncOutsideTime">
        <source>Outside the scheduled hours.</source>
        <translation>Außerhalb der geplanten Zeiten.</translation>
    </message>
    <message id="syncPause">
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message id="syncPeerAway">
        <source>The required device is not nearby.</source>
        <translation>Das benötigte Gerät ist nicht in der Nähe.</translation>
    </message>
    <message id="syncPhotoHint">
        <source>Only permitted photos and videos; never deleted from your library.</source>
        <translation>Nur freigegebene Fotos und Videos; aus Ihrer Mediathek wird nie etwas gelöscht.</translation>
    </message>
    <message id="syncPhotoPermission">
        <source>Allow access to photos in system settings.</source>
        <translation>Erlauben Sie den Zugriff auf Fotos in den Systemeinstellungen.</translation>
    </message>
    <message id="syncPhotos">
        <source>Photos and videos</source>
        <translation>Fotos und Videos</translation>
    </message>
    <message id="syncPrivateFolder">
        <source>This folder holds the app’s own data and cannot be synced.</source>
        <translation>Dieser Ordner enthält die eigenen Daten der App und kann nicht synchronisiert werden.</translation>
    </message>
    <message id="syncRecent">
        <source>Recent syncs</source>
        <translation>Letzte Synchronisierungen</translation>
    </message>
    <message id="syncRemoveConfirm">
        <source>Remove this sync profile and its change index? Files are kept.</source>
        <translation>Dieses Sync-Profil und seinen Änderungsindex löschen? Die Dateien bleiben erhalten.</translation>
    </message>
    <message id="syncRequiredPeer">
        <source>Required nearby device fingerprint (optional)</source>
        <translation>Fingerabdruck des benötigten Geräts in der Nähe (optional)</translation>
    </message>
    <message id="syncResume">
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message id="syncRun">
        <source>Run now</source>
        <translation>Jetzt ausführen</translation>
    </message>
    <message id="syncSkipped">
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message id="syncSource">
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message id="syncTarget">
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message id="syncTwoWay">
        <source>Two-way sync</source>
        <translation>Beidseitige Synchronisierung</translation>
    </message>
    <message id="syncUntilHour">
        <source>Until hour (1–24)</source>
        <translation>Bis Stunde (1–24)</translation>
    </message>
    <message id="syncValidation">
        <source>Choose different source and destination folders and valid hours.</source>
        <translation>Wählen Sie verschiedene Quell- und Zielordner und gültige Uhrzeiten.</translation>
    </message>
    <message id="syncVersions">
        <source>versions</source>
        <translation>Versionen</translation>
    </message>
    <message id="syncWifi">
        <source>Wi-Fi only</source>
        <translation>Nur über WLAN</translation>
    </message>
    <message id="backupAdded">
        <source>Files added</source>
        <translation>Hinzugefügte Dateien</translation>
    </message>
    <message id="backupAnyTime">
        <source>Any time</source>
        <translation>Jederzeit</translation>
    </message>
    <message id="backupDaily">
        <source>Once a day</source>
        <translation>Einmal täglich</translation>
    </message>
    <message id="backupDestination">
        <source>Destination</source>
        <translation>Speicherort</translation>
    </message>
    <message id="backupFrequency">
        <source>How often</source>
        <translation>Häufigkeit</translation>
    </message>
    <message id="backupHourly">
        <source>Every hour</source>
        <translation>Stündlich</translation>
    </message>
    <message id="backupLast">
        <source>Last backup</source>
        <translation>Letzte Sicherung</translation>
    </message>
    <message id="backupNever">
        <source>No backup yet</source>
        <translation>Noch keine Sicherung</translation>
    </message>
    <message id="backupNoDestination">
        <source>Add a cloud account or NAS server first.</source>
        <translation>Fügen Sie zuerst ein Cloud-Konto oder einen NAS-Server hinzu.</translation>
    </message>
    <message id="backupPaused">
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message id="backupPhotos">
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message id="backupRunning">
        <source>Backing up…</source>
        <translation>Sicherung läuft …</translation>
    </message>
    <message id="backupSetupFirst">
        <source>Choose what to back up and where first.</source>
        <translation>Legen Sie zuerst fest, was wohin gesichert werden soll.</translation>
    </message>
    <message id="backupSixHours">
        <source>Every 6 hours</source>
        <translation>Alle 6 Stunden</translation>
    </message>
    <message id="backupSourceFolder">
        <source>Pictures folder</source>
        <translation>Bilderordner</translation>
    </message>
    <message id="backupSubtitle">
        <source>Copies new photos and videos while Tandelo is open. Turning it off keeps your backups.</source>
        <translation>Kopiert neue Fotos und Videos, solange Tandelo geöffnet ist. Beim Ausschalten bleiben Ihre Sicherungen erhalten.</translation>
    </message>
    <message id="backupTimeWindow">
        <source>Time of day</source>
        <translation>Tageszeit</translation>
    </message>
    <message id="backupTitle">
        <source>Automatic backup</source>
        <translation>Automatische Sicherung</translation>
    </message>
    <message id="backupVideos">
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message id="backupWeekly">
        <source>Once a week</source>
        <translation>Einmal pro Woche</translation>
    </message>
    <message id="backupWhat">
        <source>What to back up</source>
        <translation>Zu sichernde Inhalte</translation>
    </message>
    <message id="folderCopy">
        <source>Copy folder</source>
        <translation>Ordner kopieren</translation>
    </message>
    <message id="folderCopyDevice">
        <source>A folder on this device</source>
        <translation>Ein Ordner auf diesem Gerät</translation>
    </message>
    <message id="folderCopyDone">
        <source>Folder copied</source>
        <translation>Ordner kopiert</translation>
    </message>
    <message id="folderCopyTo">
        <source>Copy to</source>
        <translation>Kopieren nach</translation>
    </message>
    <message id="inboxEmpty">
        <source>No received files</source>
        <translation>Keine empfangenen Dateien</translation>
    </message>
    <message id="tvAllFiles">
        <source>Allow access to all files</source>
        <translation>Zugriff auf alle Dateien erlauben</translation>
    </message>
    <message id="tvAllFilesHint">
        <source>To send APKs and documents too. Tandelo only reads them.</source>
        <translation>Damit auch APKs und Dokumente gesendet werden können. Tandelo liest sie nur.</translation>
    </message>
    <message id="tvAllFilesManual">
        <source>Turn it on in the TV’s settings: Applications &gt; Manage installed applications &gt; Tandelo &gt; Permissions.</source>
        <translation>Schalten Sie den Zugriff in den Einstellungen des Fernsehers ein: Apps &gt; Installierte Apps verwalten &gt; Tandelo &gt; Berechtigungen.</translation>
    </message>
    <message id="tvFolderEmpty">
        <source>Nothing here that can be sent.</source>
        <translation>Hier gibt es nichts, was gesendet werden kann.</translation>
    </message>
    <message id="tvLimitedStorage">
        <source>This Android version shows other apps’ photos, videos and music only.</source>
        <translation>Diese Android-Version zeigt von anderen Apps nur Fotos, Videos und Musik an.</translation>
    </message>
    <message id="tvNoMedia">
        <source>No photos, videos or music found on this TV.</source>
        <translation>Auf diesem Fernseher wurden keine Fotos, Videos oder Musik gefunden.</translation>
    </message>
    <message id="tvSendFolder">
        <source>Send this folder</source>
        <translation>Diesen Ordner senden</translation>
    </message>
    <message id="tvStorageInternal">
        <source>TV storage</source>
        <translation>Fernsehspeicher</translation>
    </message>
    <message id="tvStorageUsb">
        <source>USB storage</source>
        <translation>USB-Speicher</translation>
    </message>
    <message id="tvSystemPicker">
        <source>System file picker</source>
        <translation>Dateiauswahl des Systems</translation>
    </message>
    <message id="tvUseSelection">
        <source>Use selection</source>
        <translation>Auswahl übernehmen</translation>
    </message>
</context>
</TS>
