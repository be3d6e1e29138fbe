<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message id="navClouds">
        <source>My Clouds</source>
        <translation>My Clouds</translation>
    </message>
    <message id="navDevices">
        <source>Devices</source>
        <translation>Devices</translation>
    </message>
    <message id="navHistory">
        <source>History</source>
        <translation>History</translation>
    </message>
    <message id="navHome">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="navInbox">
        <source>Inbox</source>
        <translation>Inbox</translation>
    </message>
    <message id="navSend">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="navServers">
        <source>Network storage</source>
        <translation>Network storage</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="navSync">
        <source>Sync &amp; Backup</source>
        <translation>Sync &amp; Backup</translation>
    </message>
    <message id="catDocuments">
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message id="catDownloads">
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message id="catMusic">
        <source>Music</source>
        <translation>Music</translation>
    </message>
    <message id="catPhotos">
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message id="catVideos">
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message id="emptyTransfers">
        <source>No transfers yet</source>
        <translation>No transfers yet</translation>
    </message>
    <message id="homeNearby">
        <source>Nearby devices</source>
        <translation>Nearby devices</translation>
    </message>
    <message id="homeReceive">
        <source>Receive</source>
        <translation>Receive</translation>
    </message>
    <message id="homeReceiveHint">
        <source>Get files from a nearby device</source>
        <translation>Get files from a nearby device</translation>
    </message>
    <message id="homeRecent">
        <source>Recent transfers</source>
        <translation>Recent transfers</translation>
    </message>
    <message id="homeSend">
        <source>Send files</source>
        <translation>Send files</translation>
    </message>
    <message id="homeSendHint">
        <source>Choose files or a folder</source>
        <translation>Choose files or a folder</translation>
    </message>
    <message id="homeTagline">
        <source>Share files securely between your devices.</source>
        <translation>Share files securely between your devices.</translation>
    </message>
    <message id="homeUpload">
        <source>Upload to cloud</source>
        <translation>Upload to cloud</translation>
    </message>
    <message id="homeWelcome">
        <source>Welcome</source>
        <translation>Welcome</translation>
    </message>
    <message id="quickAccess">
        <source>Quick access</source>
        <translation>Quick access</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Open folder</translation>
    </message>
    <message id="openFolderFailed">
        <source>Could not open the folder.</source>
        <translation>Could not open the folder.</translation>
    </message>
    <message id="receivedFolder">
        <source>Received files folder</source>
        <translation>Received files folder</translation>
    </message>
    <message id="transferAccept">
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message id="transferActive">
        <source>Transferring</source>
        <translation>Transferring</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message id="transferCompleted">
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message id="transferFailed">
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message id="transferHeld">
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message id="transferPaused">
        <source>Paused — reconnecting</source>
        <translation>Paused — reconnecting</translation>
    </message>
    <message id="transferPending">
        <source>Waiting for approval</source>
        <translation>Waiting for approval</translation>
    </message>
    <message id="transferQueued">
        <source>Queued</source>
        <translation>Queued</translation>
    </message>
    <message id="transferReject">
        <source>Reject</source>
        <translation>Reject</translation>
    </message>
    <message id="transferRejected">
        <source>Rejected</source>
        <translation>Rejected</translation>
    </message>
    <message id="linkHint">
        <source>Open this link in a browser on the same network. It works while this window is open.</source>
        <translation>Open this link in a browser on the same network. It works while this window is open.</translation>
    </message>
    <message id="linkNeedsSelection">
        <source>First choose files to share.</source>
        <translation>First choose files to share.</translation>
    </message>
    <message id="linkWarning">
        <source>The link is not encrypted. Use it only on networks you trust.</source>
        <translation>The link is not encrypted. Use it only on networks you trust.</translation>
    </message>
    <message id="messageAdd">
        <source>Add message</source>
        <translation>Add message</translation>
    </message>
    <message id="messageCopy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="messageHint">
        <source>Write a message</source>
        <translation>Write a message</translation>
    </message>
    <message id="messageOpen">
        <source>Read message</source>
        <translation>Read message</translation>
    </message>
    <message id="messageUnavailable">
        <source>Message is no longer available.</source>
        <translation>Message is no longer available.</translation>
    </message>
    <message id="modeHelp">
        <source>Explanation</source>
        <translation>Explanation</translation>
    </message>
    <message id="modeHelpTitle">
        <source>Send modes</source>
        <translation>Send modes</translation>
    </message>
    <message id="modeLink">
        <source>Share by link</source>
        <translation>Share by link</translation>
    </message>
    <message id="modeLinkBody">
        <source>People without Tandelo can download the selection in a browser on the same network.</source>
        <translation>People without Tandelo can download the selection in a browser on the same network.</translation>
    </message>
    <message id="modeMulti">
        <source>Multiple recipients</source>
        <translation>Multiple recipients</translation>
    </message>
    <message id="modeMultiBody">
        <source>Send the same selection to several devices, one after another. The selection stays.</source>
        <translation>Send the same selection to several devices, one after another. The selection stays.</translation>
    </message>
    <message id="modeSingle">
        <source>Single recipient</source>
        <translation>Single recipient</translation>
    </message>
    <message id="modeSingleBody">
        <source>Sends to one device. The selection is cleared once the transfer completes.</source>
        <translation>Sends to one device. The selection is cleared once the transfer completes.</translation>
    </message>
    <message id="pasteEmpty">
        <source>There is no text to send in the clipboard.</source>
        <translation>There is no text to send in the clipboard.</translation>
    </message>
    <message id="pasteText">
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message id="selectionAdd">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="selectionEdit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="selectionFiles">
        <source>Files: {count}</source>
        <translation>Files: {count}</translation>
    </message>
    <message id="selectionRemove">
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="selectionRemoveAll">
        <source>Remove all</source>
        <translation>Remove all</translation>
    </message>
    <message id="selectionSize">
        <source>Size: {size}</source>
        <translation>Size: {size}</translation>
    </message>
    <message id="selectionTitle">
        <source>Selected</source>
        <translation>Selected</translation>
    </message>
    <message id="selectionTooLarge">
        <source>The selection is too large.</source>
        <translation>The selection is too large.</translation>
    </message>
    <message id="sendAppPackage">
        <source>App package</source>
        <translation>App package</translation>
    </message>
    <message id="sendFiles">
        <source>Choose files</source>
        <translation>Choose files</translation>
    </message>
    <message id="sendFolder">
        <source>Choose folder</source>
        <translation>Choose folder</translation>
    </message>
    <message id="sendMedia">
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message id="sendMessage">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="sendMode">
        <source>Send mode</source>
        <translation>Send mode</translation>
    </message>
    <message id="sendSourceTitle">
        <source>What would you like to send?</source>
        <translation>What would you like to send?</translation>
    </message>
    <message id="shareFailed">
        <source>The shared content couldn't be added.</source>
        <translation>The shared content couldn't be added.</translation>
    </message>
    <message id="receivedFilesEmpty">
        <source>No received files of this kind</source>
        <translation>No received files of this kind</translation>
    </message>
    <message id="receiveWaiting">
        <source>Waiting for files</source>
        <translation>Waiting for files</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message id="actionPair">
        <source>Pair</source>
        <translation>Pair</translation>
    </message>
    <message id="devicePickerTips">
        <source>Device missing? Keep Tandelo on its screen, allow local network access, then refresh.</source>
        <translation>Device missing? Keep Tandelo on its screen, allow local network access, then refresh.</translation>
    </message>
    <message id="devicesEmptyBody">
        <source>Device discovery is not enabled in this version yet.</source>
        <translation>Device discovery is not enabled in this version yet.</translation>
    </message>
    <message id="devicesEmptyHint">
        <source>Open Tandelo on another device connected to the same Wi-Fi network.</source>
        <translation>Open Tandelo on another device connected to the same Wi-Fi network.</translation>
    </message>
    <message id="devicesScanning">
        <source>Looking for devices nearby…</source>
        <translation>Looking for devices nearby…</translation>
    </message>
    <message id="discoverableAs">
        <source>Visible to nearby devices as {name}</source>
        <translation>Visible to nearby devices as {name}</translation>
    </message>
    <message id="discoveryFailed">
        <source>Device discovery couldn't start</source>
        <translation>Device discovery couldn't start</translation>
    </message>
    <message id="discoveryFailedBody">
        <source>Check that Tandelo is allowed to use the local network, then try again.</source>
        <translation>Check that Tandelo is allowed to use the local network, then try again.</translation>
    </message>
    <message id="emptyDevices">
        <source>No devices found</source>
        <translation>No devices found</translation>
    </message>
    <message id="favoritesEmpty">
        <source>No favorite devices yet.</source>
        <translation>No favorite devices yet.</translation>
    </message>
    <message id="favoritesTitle">
        <source>Favorites</source>
        <translation>Favorites</translation>
    </message>
    <message id="fingerprintLabel">
        <source>Fingerprint</source>
        <translation>Fingerprint</translation>
    </message>
    <message id="identityUnavailable">
        <source>Secure identity unavailable</source>
        <translation>Secure identity unavailable</translation>
    </message>
    <message id="identityUnavailableBody">
        <source>This device can't be announced because its secure key could not be created or read.</source>
        <translation>This device can't be announced because its secure key could not be created or read.</translation>
    </message>
    <message id="nearbyRefresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="noNetwork">
        <source>Not connected to a local network</source>
        <translation>Not connected to a local network</translation>
    </message>
    <message id="noNetworkBody">
        <source>Connect to the same Wi-Fi or wired network as the other device. A hotspot also works.</source>
        <translation>Connect to the same Wi-Fi or wired network as the other device. A hotspot also works.</translation>
    </message>
    <message id="notPaired">
        <source>Not paired</source>
        <translation>Not paired</translation>
    </message>
    <message id="platformUnknown">
        <source>Unknown device</source>
        <translation>Unknown device</translation>
    </message>
    <message id="statusChecking">
        <source>Checking…</source>
        <translation>Checking…</translation>
    </message>
    <message id="statusMismatch">
        <source>Identity mismatch</source>
        <translation>Identity mismatch</translation>
    </message>
    <message id="statusReachable">
        <source>Reachable</source>
        <translation>Reachable</translation>
    </message>
    <message id="statusUnreachable">
        <source>Not reachable</source>
        <translation>Not reachable</translation>
    </message>
    <message id="thisDevice">
        <source>This device</source>
        <translation>This device</translation>
    </message>
    <message id="trusted">
        <source>Paired</source>
        <translation>Paired</translation>
    </message>
    <message id="pairBody">
        <source>Compare the fingerprints on both devices. Pair only if they are identical.</source>
        <translation>Compare the fingerprints on both devices. Pair only if they are identical.</translation>
    </message>
    <message id="pairConfirm">
        <source>They match — pair</source>
        <translation>They match — pair</translation>
    </message>
    <message id="pairedSnack">
        <source>Paired with {name}</source>
        <translation>Paired with {name}</translation>
    </message>
    <message id="pairNeedsVerified">
        <source>Waiting for this device to prove its identity…</source>
        <translation>Waiting for this device to prove its identity…</translation>
    </message>
    <message id="pairQrHint">
        <source>The other device can scan this QR code to verify this device.</source>
        <translation>The other device can scan this QR code to verify this device.</translation>
    </message>
    <message id="pairTitle">
        <source>Pair with {name}</source>
        <translation>Pair with {name}</translation>
    </message>
    <message id="unpair">
        <source>Remove pairing</source>
        <translation>Remove pairing</translation>
    </message>
    <message id="addressConfirm">
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message id="addressExample">
        <source>Example: {example}</source>
        <translation>Example: {example}</translation>
    </message>
    <message id="addressHashtag">
        <source>Hashtag</source>
        <translation>Hashtag</translation>
    </message>
    <message id="addressInvalid">
        <source>Invalid address.</source>
        <translation>Invalid address.</translation>
    </message>
    <message id="addressNotFound">
        <source>No Tandelo device answered at this address.</source>
        <translation>No Tandelo device answered at this address.</translation>
    </message>
    <message id="addressOwn">
        <source>This device: {addresses}</source>
        <translation>This device: {addresses}</translation>
    </message>
    <message id="addressTab">
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message id="addressTitle">
        <source>Enter address</source>
        <translation>Enter address</translation>
    </message>
    <message id="troubleBlockedBody">
        <source>Your Wi-Fi may block traffic between devices (access point or client isolation). Turn it off in the router settings; guest networks often have it on. A VPN or firewall can also block Tandelo (port {port}).</source>
        <translation>Your Wi-Fi may block traffic between devices (access point or client isolation). Turn it off in the router settings; guest networks often have it on. A VPN or firewall can also block Tandelo (port {port}).</translation>
    </message>
    <message id="troubleBlockedTitle">
        <source>Devices can neither find nor reach each other</source>
        <translation>Devices can neither find nor reach each other</translation>
    </message>
    <message id="troubleFindBody">
        <source>Put all devices on the same Wi-Fi, keep Tandelo open on them and allow local network access. You can also enter the other device’s address. If that works, add it to your favorites.</source>
        <translation>Put all devices on the same Wi-Fi, keep Tandelo open on them and allow local network access. You can also enter the other device’s address. If that works, add it to your favorites.</translation>
    </message>
    <message id="troubleFindTitle">
        <source>This device cannot find other devices</source>
        <translation>This device cannot find other devices</translation>
    </message>
    <message id="troubleTitle">
        <source>Troubleshooting</source>
        <translation>Troubleshooting</translation>
    </message>
    <message id="clearHistory">
        <source>Clear history</source>
        <translation>Clear history</translation>
    </message>
    <message id="clearHistoryBody">
        <source>The list is cleared. Received files stay on this device.</source>
        <translation>The list is cleared. Received files stay on this device.</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="filterAnyStatus">
        <source>Any status</source>
        <translation>Any status</translation>
    </message>
    <message id="filterIncoming">
        <source>Incoming</source>
        <translation>Incoming</translation>
    </message>
    <message id="filterOutgoing">
        <source>Outgoing</source>
        <translation>Outgoing</translation>
    </message>
    <message id="advancedSettings">
        <source>Advanced settings</source>
        <translation>Advanced settings</translation>
    </message>
    <message id="changeFolder">
        <source>Change folder</source>
        <translation>Change folder</translation>
    </message>
    <message id="deviceName">
        <source>Device name</source>
        <translation>Device name</translation>
    </message>
    <message id="deviceNameHint">
        <source>Name shown to nearby devices</source>
        <translation>Name shown to nearby devices</translation>
    </message>
    <message id="deviceNameInvalid">
        <source>Enter a valid device name.</source>
        <translation>Enter a valid device name.</translation>
    </message>
    <message id="deviceNameSave">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="encryptionAlways">
        <source>Transfers are always encrypted</source>
        <translation>Transfers are always encrypted</translation>
    </message>
    <message id="folderNotUsable">
        <source>This folder cannot be used. Choose one inside Downloads or Documents.</source>
        <translation>This folder cannot be used. Choose one inside Downloads or Documents.</translation>
    </message>
    <message id="languageSystem">
        <source>System default</source>
        <translation>System default</translation>
    </message>
    <message id="linkHelp">
        <source>Help center</source>
        <translation>Help center</translation>
    </message>
    <message id="linkPrivacy">
        <source>Privacy policy</source>
        <translation>Privacy policy</translation>
    </message>
    <message id="linkSupport">
        <source>Email support</source>
        <translation>Email support</translation>
    </message>
    <message id="linkTerms">
        <source>Terms of use</source>
        <translation>Terms of use</translation>
    </message>
    <message id="privacyBody">
        <source>Tandelo uses no servers. Your files never pass through Tandelo infrastructure.</source>
        <translation>Tandelo uses no servers. Your files never pass through Tandelo infrastructure.</translation>
    </message>
    <message id="receiveAutoAccept">
        <source>Auto-accept from trusted devices</source>
        <translation>Auto-accept from trusted devices</translation>
    </message>
    <message id="receiveAutoAcceptHint">
        <source>Files from devices you paired are saved without asking.</source>
        <translation>Files from devices you paired are saved without asking.</translation>
    </message>
    <message id="receivePause">
        <source>Pause receiving</source>
        <translation>Pause receiving</translation>
    </message>
    <message id="receivePauseHint">
        <source>Every incoming transfer is declined.</source>
        <translation>Every incoming transfer is declined.</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="settingsAnimations">
        <source>Animations</source>
        <translation>Animations</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>Appearance</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="settingsPrivacy">
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="useAppFolder">
        <source>Use app folder</source>
        <translation>Use app folder</translation>
    </message>
    <message id="useDefaultFolder">
        <source>Use Downloads</source>
        <translation>Use Downloads</translation>
    </message>
    <message id="versionLabel">
        <source>Version {version}</source>
        <translation>Version {version}</translation>
    </message>
    <message id="viewLicenses">
        <source>View licenses</source>
        <translation>View licenses</translation>
    </message>
    <message id="nasAdd">
        <source>Add server</source>
        <translation>Add server</translation>
    </message>
    <message id="nasAddAnother">
        <source>Add another server first.</source>
        <translation>Add another server first.</translation>
    </message>
    <message id="nasAddHint">
        <source>Add SMB 2/3, SFTP, or HTTPS WebDAV.</source>
        <translation>Add SMB 2/3, SFTP, or HTTPS WebDAV.</translation>
    </message>
    <message id="nasAddServer">
        <source>Add server</source>
        <translation>Add server</translation>
    </message>
    <message id="nasAuthFailed">
        <source>The user name or password was not accepted.</source>
        <translation>The user name or password was not accepted.</translation>
    </message>
    <message id="nasBytes">
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message id="nasCertificate">
        <source>The server certificate is not trusted.</source>
        <translation>The server certificate is not trusted.</translation>
    </message>
    <message id="nasCertificateChanged">
        <source>The server certificate has changed. Edit the server and check it before trusting again.</source>
        <translation>The server certificate has changed. Edit the server and check it before trusting again.</translation>
    </message>
    <message id="nasCertificateExplain">
        <source>This device cannot verify the server. Compare the fingerprint with the one on your server. Only this certificate will be accepted.</source>
        <translation>This device cannot verify the server. Compare the fingerprint with the one on your server. Only this certificate will be accepted.</translation>
    </message>
    <message id="nasCertificateTitle">
        <source>Trust this certificate?</source>
        <translation>Trust this certificate?</translation>
    </message>
    <message id="nasCloudFolder">
        <source>Cloud folder</source>
        <translation>Cloud folder</translation>
    </message>
    <message id="nasConnectCloud">
        <source>Connect a cloud account first.</source>
        <translation>Connect a cloud account first.</translation>
    </message>
    <message id="nasConnectionName">
        <source>Connection name</source>
        <translation>Connection name</translation>
    </message>
    <message id="nasCopyServer">
        <source>Copy to server</source>
        <translation>Copy to server</translation>
    </message>
    <message id="nasDenied">
        <source>You do not have permission for this folder or file.</source>
        <translation>You do not have permission for this folder or file.</translation>
    </message>
    <message id="nasDiscover">
        <source>Find servers</source>
        <translation>Find servers</translation>
    </message>
    <message id="nasDownload">
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message id="nasEdit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="nasEditServer">
        <source>Edit server</source>
        <translation>Edit server</translation>
    </message>
    <message id="nasEmpty">
        <source>Folder is empty</source>
        <translation>Folder is empty</translation>
    </message>
    <message id="nasFailed">
        <source>The operation could not be completed.</source>
        <translation>The operation could not be completed.</translation>
    </message>
    <message id="nasFingerprint">
        <source>Verified host key SHA256 fingerprint</source>
        <translation>Verified host key SHA256 fingerprint</translation>
    </message>
    <message id="nasFingerprintHelp">
        <source>Compare with a trusted source before saving</source>
        <translation>Compare with a trusted source before saving</translation>
    </message>
    <message id="nasFromCloud">
        <source>From cloud</source>
        <translation>From cloud</translation>
    </message>
    <message id="nasHost">
        <source>Host or IP address</source>
        <translation>Host or IP address</translation>
    </message>
    <message id="nasHostKeyChanged">
        <source>The server identity (SSH fingerprint) does not match. Verify it before connecting.</source>
        <translation>The server identity (SSH fingerprint) does not match. Verify it before connecting.</translation>
    </message>
    <message id="nasHttpsWarning">
        <source>HTTPS certificate validation required.</source>
        <translation>HTTPS certificate validation required.</translation>
    </message>
    <message id="nasIncomplete">
        <source>The file did not arrive completely. Try again.</source>
        <translation>The file did not arrive completely. Try again.</translation>
    </message>
    <message id="nasInvalid">
        <source>Check the name, server, port, share or fingerprint.</source>
        <translation>Check the name, server, port, share or fingerprint.</translation>
    </message>
    <message id="nasKeyChoose">
        <source>Choose SSH private key</source>
        <translation>Choose SSH private key</translation>
    </message>
    <message id="nasKeyInvalid">
        <source>The SSH key could not be read. Check the file and its passphrase.</source>
        <translation>The SSH key could not be read. Check the file and its passphrase.</translation>
    </message>
    <message id="nasKeyPassphrase">
        <source>Key passphrase (if any)</source>
        <translation>Key passphrase (if any)</translation>
    </message>
    <message id="nasKeySaved">
        <source>SSH key ready</source>
        <translation>SSH key ready</translation>
    </message>
    <message id="nasNewPassword">
        <source>New password (leave blank to keep)</source>
        <translation>New password (leave blank to keep)</translation>
    </message>
    <message id="nasNoDiscovery">
        <source>No SMB server advertised on this network.</source>
        <translation>No SMB server advertised on this network.</translation>
    </message>
    <message id="nasNoServers">
        <source>No servers connected</source>
        <translation>No servers connected</translation>
    </message>
    <message id="nasPassword">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="nasPasswordAgain">
        <source>Enter the password. It is needed again when the server or user changes.</source>
        <translation>Enter the password. It is needed again when the server or user changes.</translation>
    </message>
    <message id="nasPort">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="nasProtocol">
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message id="nasRemove">
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="nasRemoveConfirm">
        <source>Remove this saved connection?</source>
        <translation>Remove this saved connection?</translation>
    </message>
    <message id="nasRename">
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message id="nasRootPath">
        <source>Root path (optional)</source>
        <translation>Root path (optional)</translation>
    </message>
    <message id="nasSaved">
        <source>Saved servers</source>
        <translation>Saved servers</translation>
    </message>
    <message id="nasSearch">
        <source>Search this server</source>
        <translation>Search this server</translation>
    </message>
    <message id="nasSearchPartial">
        <source>Some folders were not searched, so results may be missing.</source>
        <translation>Some folders were not searched, so results may be missing.</translation>
    </message>
    <message id="nasServers">
        <source>SMB servers</source>
        <translation>SMB servers</translation>
    </message>
    <message id="nasSftpWarning">
        <source>SSH host key fingerprint required.</source>
        <translation>SSH host key fingerprint required.</translation>
    </message>
    <message id="nasShare">
        <source>SMB share</source>
        <translation>SMB share</translation>
    </message>
    <message id="nasSmb2Warning">
        <source>SMB 2 requires signing; file contents are not encrypted. Prefer SMB 3.</source>
        <translation>SMB 2 requires signing; file contents are not encrypted. Prefer SMB 3.</translation>
    </message>
    <message id="nasSmb3Warning">
        <source>SMB 3 encryption and signing required.</source>
        <translation>SMB 3 encryption and signing required.</translation>
    </message>
    <message id="nasTitle">
        <source>Network storage</source>
        <translation>Network storage</translation>
    </message>
    <message id="nasTrust">
        <source>Trust</source>
        <translation>Trust</translation>
    </message>
    <message id="nasUnreachable">
        <source>The server could not be reached. Check the address and that it is on.</source>
        <translation>The server could not be reached. Check the address and that it is on.</translation>
    </message>
    <message id="nasUp">
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message id="nasUsername">
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="cloudAccount">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="cloudAccounts">
        <source>Cloud accounts</source>
        <translation>Cloud accounts</translation>
    </message>
    <message id="cloudConnectAnother">
        <source>Connect another cloud account first.</source>
        <translation>Connect another cloud account first.</translation>
    </message>
    <message id="cloudCopyToCloud">
        <source>Copy to cloud</source>
        <translation>Copy to cloud</translation>
    </message>
    <message id="cloudDownloadExport">
        <source>Download / export</source>
        <translation>Download / export</translation>
    </message>
    <message id="cloudFileActions">
        <source>File actions</source>
        <translation>File actions</translation>
    </message>
    <message id="cloudFiles">
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message id="cloudLocalUnavailable">
        <source>Local transfer is unavailable.</source>
        <translation>Local transfer is unavailable.</translation>
    </message>
    <message id="cloudName">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="cloudNameTaken">
        <source>That name is already in use.</source>
        <translation>That name is already in use.</translation>
    </message>
    <message id="cloudNetworkError">
        <source>Could not reach the cloud. Check your connection and try again.</source>
        <translation>Could not reach the cloud. Check your connection and try again.</translation>
    </message>
    <message id="cloudNewFolder">
        <source>New folder</source>
        <translation>New folder</translation>
    </message>
    <message id="cloudNoFiles">
        <source>No files in this folder.</source>
        <translation>No files in this folder.</translation>
    </message>
    <message id="cloudNoOneDrive">
        <source>No OneDrive was found for this account. Sign in at onedrive.live.com with this account once, then try again.</source>
        <translation>No OneDrive was found for this account. Sign in at onedrive.live.com with this account once, then try again.</translation>
    </message>
    <message id="cloudNotConfigured">
        <source>Connecting to {provider} is not available in this version yet.</source>
        <translation>Connecting to {provider} is not available in this version yet.</translation>
    </message>
    <message id="cloudNotConfiguredShort">
        <source>Not available yet</source>
        <translation>Not available yet</translation>
    </message>
    <message id="cloudRefresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="cloudRemoveAccount">
        <source>Remove account</source>
        <translation>Remove account</translation>
    </message>
    <message id="cloudRename">
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message id="cloudsBody">
        <source>Connect your own cloud storage directly from your device. No Tandelo server is involved.</source>
        <translation>Connect your own cloud storage directly from your device. No Tandelo server is involved.</translation>
    </message>
    <message id="cloudSendToDevice">
        <source>Send to device</source>
        <translation>Send to device</translation>
    </message>
    <message id="cloudSignInAgain">
        <source>The session has expired. Tap the provider card to connect again.</source>
        <translation>The session has expired. Tap the provider card to connect again.</translation>
    </message>
    <message id="cloudStorageFull">
        <source>The storage is full.</source>
        <translation>The storage is full.</translation>
    </message>
    <message id="cloudTransfer">
        <source>Cloud transfer</source>
        <translation>Cloud transfer</translation>
    </message>
    <message id="cloudUpload">
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message id="cloudUsed">
        <source>{size} used</source>
        <translation>{size} used</translation>
    </message>
    <message id="syncAccount">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="syncAutomatic">
        <source>Automatic while app is open</source>
        <translation>Automatic while app is open</translation>
    </message>
    <message id="syncAutoNote">
        <source>Automatic sync runs only while Tandelo is open. Receiving devices still require approval.</source>
        <translation>Automatic sync runs only while Tandelo is open. Receiving devices still require approval.</translation>
    </message>
    <message id="syncBusy">
        <source>Already running.</source>
        <translation>Already running.</translation>
    </message>
    <message id="syncCancelled">
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message id="syncChooseFolder">
        <source>Choose folder</source>
        <translation>Choose folder</translation>
    </message>
    <message id="syncClipboard">
        <source>Share clipboard</source>
        <translation>Share clipboard</translation>
    </message>
    <message id="syncCloud">
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message id="syncCloudFolderId">
        <source>Cloud folder ID (blank = root)</source>
        <translation>Cloud folder ID (blank = root)</translation>
    </message>
    <message id="syncCompleted">
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message id="syncCopied">
        <source>copied</source>
        <translation>copied</translation>
    </message>
    <message id="syncEditProfile">
        <source>Edit sync profile</source>
        <translation>Edit sync profile</translation>
    </message>
    <message id="syncEmpty">
        <source>No sync profiles</source>
        <translation>No sync profiles</translation>
    </message>
    <message id="syncEmptyHint">
        <source>Choose a local folder, NAS, cloud account, or mobile photo library.</source>
        <translation>Choose a local folder, NAS, cloud account, or mobile photo library.</translation>
    </message>
    <message id="syncFailed">
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message id="syncFailedFiles">
        <source>Files not copied</source>
        <translation>Files not copied</translation>
    </message>
    <message id="syncFileUnreadable">
        <source>A file could not be read or written.</source>
        <translation>A file could not be read or written.</translation>
    </message>
    <message id="syncFolderPath">
        <source>Folder path (blank = root)</source>
        <translation>Folder path (blank = root)</translation>
    </message>
    <message id="syncFromHour">
        <source>From hour (0–23)</source>
        <translation>From hour (0–23)</translation>
    </message>
    <message id="syncLocal">
        <source>Local folder</source>
        <translation>Local folder</translation>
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
        <translation>Waiting for the charger.</translation>
    </message>
    <message id="syncNeedsWifi">
        <source>Waiting for Wi-Fi.</source>
        <translation>Waiting for Wi-Fi.</translation>
    </message>
    <message id="syncNestedFolders">
        <source>The two folders cannot be inside each other.</source>
        <translation>The two folders cannot be inside each other.</translation>
    </message>
    <message id="syncNew">
        <source>New sync</source>
        <translation>New sync</translation>
    </message>
    <message id="syncNewProfile">
        <source>New sync profile</source>
        <translation>New sync profile</translation>
    </message>
    <message id="syncOutsideTime">
        <source>Outside the scheduled hours.</source>
        <translation>Outside the scheduled hours.</translation>
    </message>
    <message id="syncPause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="syncPeerAway">
        <source>The required device is not nearby.</source>
        <translation>The required device is not nearby.</translation>
    </message>
    <message id="syncPhotoHint">
        <source>Only permitted photos and videos; never deleted from your library.</source>
        <translation>Only permitted photos and videos; never deleted from your library.</translation>
    </message>
    <message id="syncPhotoPermission">
        <source>Allow access to photos in system settings.</source>
        <translation>Allow access to photos in system settings.</translation>
    </message>
    <message id="syncPhotos">
        <source>Photos and videos</source>
        <translation>Photos and videos</translation>
    </message>
    <message id="syncPrivateFolder">
        <source>This folder holds the app’s own data and cannot be synced.</source>
        <translation>This folder holds the app’s own data and cannot be synced.</translation>
    </message>
    <message id="syncRecent">
        <source>Recent syncs</source>
        <translation>Recent syncs</translation>
    </message>
    <message id="syncRemoveConfirm">
        <source>Remove this sync profile and its change index? Files are kept.</source>
        <translation>Remove this sync profile and its change index? Files are kept.</translation>
    </message>
    <message id="syncRequiredPeer">
        <source>Required nearby device fingerprint (optional)</source>
        <translation>Required nearby device fingerprint (optional)</translation>
    </message>
    <message id="syncResume">
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message id="syncRun">
        <source>Run now</source>
        <translation>Run now</translation>
    </message>
    <message id="syncSkipped">
        <source>Skipped</source>
        <translation>Skipped</translation>
    </message>
    <message id="syncSource">
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message id="syncTarget">
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message id="syncTwoWay">
        <source>Two-way sync</source>
        <translation>Two-way sync</translation>
    </message>
    <message id="syncUntilHour">
        <source>Until hour (1–24)</source>
        <translation>Until hour (1–24)</translation>
    </message>
    <message id="syncValidation">
        <source>Choose different source and destination folders and valid hours.</source>
        <translation>Choose different source and destination folders and valid hours.</translation>
    </message>
    <message id="syncVersions">
        <source>versions</source>
        <translation>versions</translation>
    </message>
    <message id="syncWifi">
        <source>Wi-Fi only</source>
        <translation>Wi-Fi only</translation>
    </message>
    <message id="backupAdded">
        <source>Files added</source>
        <translation>Files added</translation>
    </message>
    <message id="backupAnyTime">
        <source>Any time</source>
        <translation>Any time</translation>
    </message>
    <message id="backupDaily">
        <source>Once a day</source>
        <translation>Once a day</translation>
    </message>
    <message id="backupDestination">
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message id="backupFrequency">
        <source>How often</source>
        <translation>How often</translation>
    </message>
    <message id="backupHourly">
        <source>Every hour</source>
        <translation>Every hour</translation>
    </message>
    <message id="backupLast">
        <source>Last backup</source>
        <translation>Last backup</translation>
    </message>
    <message id="backupNever">
        <source>No backup yet</source>
        <translation>No backup yet</translation>
    </message>
    <message id="backupNoDestination">
        <source>Add a cloud account or NAS server first.</source>
        <translation>Add a cloud account or NAS server first.</translation>
    </message>
    <message id="backupPaused">
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message id="backupPhotos">
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message id="backupRunning">
        <source>Backing up…</source>
        <translation>Backing up…</translation>
    </message>
    <message id="backupSetupFirst">
        <source>Choose what to back up and where first.</source>
        <translation>Choose what to back up and where first.</translation>
    </message>
    <message id="backupSixHours">
        <source>Every 6 hours</source>
        <translation>Every 6 hours</translation>
    </message>
    <message id="backupSourceFolder">
        <source>Pictures folder</source>
        <translation>Pictures folder</translation>
    </message>
    <message id="backupSubtitle">
        <source>Copies new photos and videos while Tandelo is open. Turning it off keeps your backups.</source>
        <translation>Copies new photos and videos while Tandelo is open. Turning it off keeps your backups.</translation>
    </message>
    <message id="backupTimeWindow">
        <source>Time of day</source>
        <translation>Time of day</translation>
    </message>
    <message id="backupTitle">
        <source>Automatic backup</source>
        <translation>Automatic backup</translation>
    </message>
    <message id="backupVideos">
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message id="backupWeekly">
        <source>Once a week</source>
        <translation>Once a week</translation>
    </message>
    <message id="backupWhat">
        <source>What to back up</source>
        <translation>What to back up</translation>
    </message>
    <message id="folderCopy">
        <source>Copy folder</source>
        <translation>Copy folder</translation>
    </message>
    <message id="folderCopyDevice">
        <source>A folder on this device</source>
        <translation>A folder on this device</translation>
    </message>
    <message id="folderCopyDone">
        <source>Folder copied</source>
        <translation>Folder copied</translation>
    </message>
    <message id="folderCopyTo">
        <source>Copy to</source>
        <translation>Copy to</translation>
    </message>
    <message id="inboxEmpty">
        <source>No received files</source>
        <translation>No received files</translation>
    </message>
    <message id="tvAllFiles">
        <source>Allow access to all files</source>
        <translation>Allow access to all files</translation>
    </message>
    <message id="tvAllFilesHint">
        <source>To send APKs and documents too. Tandelo only reads them.</source>
        <translation>To send APKs and documents too. Tandelo only reads them.</translation>
    </message>
    <message id="tvAllFilesManual">
        <source>Turn it on in the TV’s settings: Applications &gt; Manage installed applications &gt; Tandelo &gt; Permissions.</source>
        <translation>Turn it on in the TV’s settings: Applications &gt; Manage installed applications &gt; Tandelo &gt; Permissions.</translation>
    </message>
    <message id="tvFolderEmpty">
        <source>Nothing here that can be sent.</source>
        <translation>Nothing here that can be sent.</translation>
    </message>
    <message id="tvLimitedStorage">
        <source>This Android version shows other apps’ photos, videos and music only.</source>
        <translation>This Android version shows other apps’ photos, videos and music only.</translation>
    </message>
    <message id="tvNoMedia">
        <source>No photos, videos or music found on this TV.</source>
        <translation>No photos, videos or music found on this TV.</translation>
    </message>
    <message id="tvSendFolder">
        <source>Send this folder</source>
        <translation>Send this folder</translation>
    </message>
    <message id="tvStorageInternal">
        <source>TV storage</source>
        <translation>TV storage</translation>
    </message>
    <message id="tvStorageUsb">
        <source>USB storage</source>
        <translation>USB storage</translation>
    </message>
    <message id="tvSystemPicker">
        <source>System file picker</source>
        <translation>System file picker</translation>
    </message>
    <message id="tvUseSelection">
        <source>Use selection</source>
        <translation>Use selection</translation>
    </message>
</context>
</TS>
