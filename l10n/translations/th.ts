<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message id="navClouds">
        <source>My Clouds</source>
        <translation>คลาวด์ของฉัน</translation>
    </message>
    <message id="navDevices">
        <source>Devices</source>
        <translation>อุปกรณ์</translation>
    </message>
    <message id="navHistory">
        <source>History</source>
        <translation>ประวัติ</translation>
    </message>
    <message id="navHome">
        <source>Home</source>
        <translation>หน้าแรก</translation>
    </message>
    <message id="navInbox">
        <source>Inbox</source>
        <translation>กล่องขาเข้า</translation>
    </message>
    <message id="navSend">
        <source>Send</source>
        <translation>ส่ง</translation>
    </message>
    <message id="navServers">
        <source>Network storage</source>
        <translation>ที่เก็บข้อมูลเครือข่าย</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message id="navSync">
        <source>Sync &amp; Backup</source>
        <translation>ซิงค์และสำรองข้อมูล</translation>
    </message>
    <message id="catDocuments">
        <source>Documents</source>
        <translation>เอกสาร</translation>
    </message>
    <message id="catDownloads">
        <source>Downloads</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message id="catMusic">
        <source>Music</source>
        <translation>เพลง</translation>
    </message>
    <message id="catPhotos">
        <source>Photos</source>
        <translation>รูปภาพ</translation>
    </message>
    <message id="catVideos">
        <source>Videos</source>
        <translation>วิดีโอ</translation>
    </message>
    <message id="emptyTransfers">
        <source>No transfers yet</source>
        <translation>ยังไม่มีการถ่ายโอน</translation>
    </message>
    <message id="homeNearby">
        <source>Nearby devices</source>
        <translation>อุปกรณ์ใกล้เคียง</translation>
    </message>
    <message id="homeReceive">
        <source>Receive</source>
        <translation>รับ</translation>
    </message>
    <message id="homeReceiveHint">
        <source>Get files from a nearby device</source>
        <translation>รับไฟล์จากอุปกรณ์ใกล้เคียง</translation>
    </message>
    <message id="homeRecent">
        <source>Recent transfers</source>
        <translation>การถ่ายโอนล่าสุด</translation>
    </message>
    <message id="homeSend">
        <source>Send files</source>
        <translation>ส่งไฟล์</translation>
    </message>
    <message id="homeSendHint">
        <source>Choose files or a folder</source>
        <translation>เลือกไฟล์หรือโฟลเดอร์</translation>
    </message>
    <message id="homeTagline">
        <source>Share files securely between your devices.</source>
        <translation>แชร์ไฟล์ระหว่างอุปกรณ์ของคุณได้อย่างปลอดภัย</translation>
    </message>
    <message id="homeUpload">
        <source>Upload to cloud</source>
        <translation>อัปโหลดไปยังคลาวด์</translation>
    </message>
    <message id="homeWelcome">
        <source>Welcome</source>
        <translation>ยินดีต้อนรับ</translation>
    </message>
    <message id="quickAccess">
        <source>Quick access</source>
        <translation>เข้าถึงด่วน</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>เปิดโฟลเดอร์</translation>
    </message>
    <message id="openFolderFailed">
        <source>Could not open the folder.</source>
        <translation>ไม่สามารถเปิดโฟลเดอร์ได้</translation>
    </message>
    <message id="receivedFolder">
        <source>Received files folder</source>
        <translation>โฟลเดอร์ไฟล์ที่ได้รับ</translation>
    </message>
    <message id="transferAccept">
        <source>Accept</source>
        <translation>ยอมรับ</translation>
    </message>
    <message id="transferActive">
        <source>Transferring</source>
        <translation>กำลังถ่ายโอน</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled</source>
        <translation>ยกเลิกแล้ว</translation>
    </message>
    <message id="transferCompleted">
        <source>Completed</source>
        <translation>เสร็จสมบูรณ์</translation>
    </message>
    <message id="transferFailed">
        <source>Failed</source>
        <translation>ล้มเหลว</translation>
    </message>
    <message id="transferHeld">
        <source>Paused</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message id="transferPaused">
        <source>Paused — reconnecting</source>
        <translation>หยุดชั่วคราว — กำลังเชื่อมต่อใหม่</translation>
    </message>
    <message id="transferPending">
        <source>Waiting for approval</source>
        <translation>กำลังรอการอนุมัติ</translation>
    </message>
    <message id="transferQueued">
        <source>Queued</source>
        <translation>อยู่ในคิว</translation>
    </message>
    <message id="transferReject">
        <source>Reject</source>
        <translation>ปฏิเสธ</translation>
    </message>
    <message id="transferRejected">
        <source>Rejected</source>
        <translation>ถูกปฏิเสธ</translation>
    </message>
    <message id="linkHint">
        <source>Open this link in a browser on the same network. It works while this window is open.</source>
        <translation>เปิดลิงก์นี้ในเบราว์เซอร์บนเครือข่ายเดียวกัน ลิงก์จะใช้งานได้ขณะที่หน้าต่างนี้เปิดอยู่</translation>
    </message>
    <message id="linkNeedsSelection">
        <source>First choose files to share.</source>
        <translation>โปรดเลือกไฟล์ที่จะแชร์ก่อน</translation>
    </message>
    <message id="linkWarning">
        <source>The link is not encrypted. Use it only on networks you trust.</source>
        <translation>ลิงก์นี้ไม่ได้เข้ารหัส ใช้เฉพาะในเครือข่ายที่คุณเชื่อถือเท่านั้น</translation>
    </message>
    <message id="messageAdd">
        <source>Add message</source>
        <translation>เพิ่มข้อความ</translation>
    </message>
    <message id="messageCopy">
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message id="messageHint">
        <source>Write a message</source>
        <translation>เขียนข้อความ</translation>
    </message>
    <message id="messageOpen">
        <source>Read message</source>
        <translation>อ่านข้อความ</translation>
    </message>
    <message id="messageUnavailable">
        <source>Message is no longer available.</source>
        <translation>ข้อความนี้ไม่พร้อมใช้งานแล้ว</translation>
    </message>
    <message id="modeHelp">
        <source>Explanation</source>
        <translation>คำอธิบาย</translation>
    </message>
    <message id="modeHelpTitle">
        <source>Send modes</source>
        <translation>โหมดการส่ง</translation>
    </message>
    <message id="modeLink">
        <source>Share by link</source>
        <translation>แชร์ด้วยลิงก์</translation>
    </message>
    <message id="modeLinkBody">
        <source>People without Tandelo can download the selection in a browser on the same network.</source>
        <translation>ผู้ที่ไม่มี Tandelo สามารถดาวน์โหลดรายการที่เลือกผ่านเบราว์เซอร์บนเครือข่ายเดียวกันได้</translation>
    </message>
    <message id="modeMulti">
        <source>Multiple recipients</source>
        <translation>ผู้รับหลายคน</translation>
    </message>
    <message id="modeMultiBody">
        <source>Send the same selection to several devices, one after another. The selection stays.</source>
        <translation>ส่งรายการที่เลือกชุดเดียวกันไปยังหลายอุปกรณ์ทีละเครื่อง รายการที่เลือกจะยังคงอยู่</translation>
    </message>
    <message id="modeSingle">
        <source>Single recipient</source>
        <translation>ผู้รับคนเดียว</translation>
    </message>
    <message id="modeSingleBody">
        <source>Sends to one device. The selection is cleared once the transfer completes.</source>
        <translation>ส่งไปยังอุปกรณ์เครื่องเดียว รายการที่เลือกจะถูกล้างเมื่อการถ่ายโอนเสร็จสิ้น</translation>
    </message>
    <message id="pasteEmpty">
        <source>There is no text to send in the clipboard.</source>
        <translation>ไม่มีข้อความในคลิปบอร์ดให้ส่ง</translation>
    </message>
    <message id="pasteText">
        <source>Paste</source>
        <translation>วาง</translation>
    </message>
    <message id="selectionAdd">
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message id="selectionEdit">
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message id="selectionFiles">
        <source>Files: {count}</source>
        <translation>จำนวนไฟล์: {count}</translation>
    </message>
    <message id="selectionRemove">
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
    <message id="selectionRemoveAll">
        <source>Remove all</source>
        <translation>นำออกทั้งหมด</translation>
    </message>
    <message id="selectionSize">
        <source>Size: {size}</source>
        <translation>ขนาด: {size}</translation>
    </message>
    <message id="selectionTitle">
        <source>Selected</source>
        <translation>รายการที่เลือก</translation>
    </message>
    <message id="selectionTooLarge">
        <source>The selection is too large.</source>
        <translation>รายการที่เลือกมีขนาดใหญ่เกินไป</translation>
    </message>
    <message id="sendAppPackage">
        <source>App package</source>
        <translation>แพ็กเกจแอป</translation>
    </message>
    <message id="sendFiles">
        <source>Choose files</source>
        <translation>เลือกไฟล์</translation>
    </message>
    <message id="sendFolder">
        <source>Choose folder</source>
        <translation>เลือกโฟลเดอร์</translation>
    </message>
    <message id="sendMedia">
        <source>Media</source>
        <translation>สื่อ</translation>
    </message>
    <message id="sendMessage">
        <source>Text</source>
        <translation>ข้อความ</translation>
    </message>
    <message id="sendMode">
        <source>Send mode</source>
        <translation>โหมดการส่ง</translation>
    </message>
    <message id="sendSourceTitle">
        <source>What would you like to send?</source>
        <translation>คุณต้องการส่งอะไร</translation>
    </message>
    <message id="shareFailed">
        <source>The shared content couldn't be added.</source>
        <translation>ไม่สามารถเพิ่มเนื้อหาที่แชร์มาได้</translation>
    </message>
    <message id="receivedFilesEmpty">
        <source>No received files of this kind</source>
        <translation>ไม่มีไฟล์ที่ได้รับในประเภทนี้</translation>
    </message>
    <message id="receiveWaiting">
        <source>Waiting for files</source>
        <translation>กำลังรอไฟล์</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message id="actionPair">
        <source>Pair</source>
        <translation>จับคู่</translation>
    </message>
    <message id="devicePickerTips">
        <source>Device missing? Keep Tandelo on its screen, allow local network access, then refresh.</source>
        <translation>ไม่พบอุปกรณ์ใช่ไหม เปิด Tandelo ค้างไว้บนหน้าจอของอุปกรณ์นั้น อนุญาตการเข้าถึงเครือข่ายท้องถิ่น แล้วรีเฟรช</translation>
    </message>
    <message id="devicesEmptyBody">
        <source>Device discovery is not enabled in this version yet.</source>
        <translation>เวอร์ชันนี้ยังไม่เปิดใช้การค้นหาอุปกรณ์</translation>
    </message>
    <message id="devicesEmptyHint">
        <source>Open Tandelo on another device connected to the same Wi-Fi network.</source>
        <translation>เปิด Tandelo บนอุปกรณ์อื่นที่เชื่อมต่อกับเครือข่าย Wi-Fi เดียวกัน</translation>
    </message>
    <message id="devicesScanning">
        <source>Looking for devices nearby…</source>
        <translation>กำลังค้นหาอุปกรณ์ใกล้เคียง…</translation>
    </message>
    <message id="discoverableAs">
        <source>Visible to nearby devices as {name}</source>
        <translation>อุปกรณ์ใกล้เคียงจะเห็นอุปกรณ์นี้ในชื่อ {name}</translation>
    </message>
    <message id="discoveryFailed">
        <source>Device discovery couldn't start</source>
        <translation>ไม่สามารถเริ่มการค้นหาอุปกรณ์ได้</translation>
    </message>
    <message id="discoveryFailedBody">
        <source>Check that Tandelo is allowed to use the local network, then try again.</source>
        <translation>ตรวจสอบว่า Tandelo ได้รับอนุญาตให้ใช้เครือข่ายท้องถิ่น แล้วลองอีกครั้ง</translation>
    </message>
    <message id="emptyDevices">
        <source>No devices found</source>
        <translation>ไม่พบอุปกรณ์</translation>
    </message>
    <message id="favoritesEmpty">
        <source>No favorite devices yet.</source>
        <translation>ยังไม่มีอุปกรณ์โปรด</translation>
    </message>
    <message id="favoritesTitle">
        <source>Favorites</source>
        <translation>รายการโปรด</translation>
    </message>
    <message id="fingerprintLabel">
        <source>Fingerprint</source>
        <translation>ลายนิ้วมือ</translation>
    </message>
    <message id="identityUnavailable">
        <source>Secure identity unavailable</source>
        <translation>ข้อมูลประจำตัวที่ปลอดภัยไม่พร้อมใช้งาน</translation>
    </message>
    <message id="identityUnavailableBody">
        <source>This device can't be announced because its secure key could not be created or read.</source>
        <translation>ไม่สามารถประกาศอุปกรณ์นี้บนเครือข่ายได้ เนื่องจากสร้างหรืออ่านคีย์ความปลอดภัยของอุปกรณ์ไม่ได้</translation>
    </message>
    <message id="nearbyRefresh">
        <source>Refresh</source>
        <translation>รีเฟรช</translation>
    </message>
    <message id="noNetwork">
        <source>Not connected to a local network</source>
        <translation>ไม่ได้เชื่อมต่อกับเครือข่ายท้องถิ่น</translation>
    </message>
    <message id="noNetworkBody">
        <source>Connect to the same Wi-Fi or wired network as the other device. A hotspot also works.</source>
        <translation>เชื่อมต่อกับ Wi-Fi หรือเครือข่ายแบบใช้สายเดียวกับอุปกรณ์อีกเครื่อง ฮอตสปอตก็ใช้ได้เช่นกัน</translation>
    </message>
    <message id="notPaired">
        <source>Not paired</source>
        <translation>ยังไม่ได้จับคู่</translation>
    </message>
    <message id="platformUnknown">
        <source>Unknown device</source>
        <translation>อุปกรณ์ที่ไม่รู้จัก</translation>
    </message>
    <message id="statusChecking">
        <source>Checking…</source>
        <translation>กำลังตรวจสอบ…</translation>
    </message>
    <message id="statusMismatch">
        <source>Identity mismatch</source>
        <translation>ข้อมูลประจำตัวไม่ตรงกัน</translation>
    </message>
    <message id="statusReachable">
        <source>Reachable</source>
        <translation>เชื่อมต่อได้</translation>
    </message>
    <message id="statusUnreachable">
        <source>Not reachable</source>
        <translation>เชื่อมต่อไม่ได้</translation>
    </message>
    <message id="thisDevice">
        <source>This device</source>
        <translation>อุปกรณ์นี้</translation>
    </message>
    <message id="trusted">
        <source>Paired</source>
        <translation>จับคู่แล้ว</translation>
    </message>
    <message id="pairBody">
        <source>Compare the fingerprints on both devices. Pair only if they are identical.</source>
        <translation>เปรียบเทียบลายนิ้วมือบนอุปกรณ์ทั้งสองเครื่อง จับคู่เฉพาะเมื่อตรงกันทุกตัวอักษรเท่านั้น</translation>
    </message>
    <message id="pairConfirm">
        <source>They match — pair</source>
        <translation>ตรงกัน — จับคู่</translation>
    </message>
    <message id="pairedSnack">
        <source>Paired with {name}</source>
        <translation>จับคู่กับ {name} แล้ว</translation>
    </message>
    <message id="pairNeedsVerified">
        <source>Waiting for this device to prove its identity…</source>
        <translation>กำลังรอให้อุปกรณ์นี้ยืนยันตัวตน…</translation>
    </message>
    <message id="pairQrHint">
        <source>The other device can scan this QR code to verify this device.</source>
        <translation>อุปกรณ์อีกเครื่องสามารถสแกนคิวอาร์โค้ดนี้เพื่อยืนยันอุปกรณ์นี้ได้</translation>
    </message>
    <message id="pairTitle">
        <source>Pair with {name}</source>
        <translation>จับคู่กับ {name}</translation>
    </message>
    <message id="unpair">
        <source>Remove pairing</source>
        <translation>ยกเลิกการจับคู่</translation>
    </message>
    <message id="addressConfirm">
        <source>Connect</source>
        <translation>เชื่อมต่อ</translation>
    </message>
    <message id="addressExample">
        <source>Example: {example}</source>
        <translation>ตัวอย่าง: {example}</translation>
    </message>
    <message id="addressHashtag">
        <source>Hashtag</source>
        <translation>แฮชแท็ก</translation>
    </message>
    <message id="addressInvalid">
        <source>Invalid address.</source>
        <translation>ที่อยู่ไม่ถูกต้อง</translation>
    </message>
    <message id="addressNotFound">
        <source>No Tandelo device answered at this address.</source>
        <translation>ไม่มีอุปกรณ์ Tandelo ตอบกลับที่ที่อยู่นี้</translation>
    </message>
    <message id="addressOwn">
        <source>This device: {addresses}</source>
        <translation>อุปกรณ์นี้: {addresses}</translation>
    </message>
    <message id="addressTab">
        <source>IP address</source>
        <translation>ที่อยู่ IP</translation>
    </message>
    <message id="addressTitle">
        <source>Enter address</source>
        <translation>ป้อนที่อยู่</translation>
    </message>
    <message id="troubleBlockedBody">
        <source>Your Wi-Fi may block traffic between devices (access point or client isolation). Turn it off in the router settings; guest networks often have it on. A VPN or firewall can also block Tandelo (port {port}).</source>
        <translation>Wi-Fi ของคุณอาจบล็อกการรับส่งข้อมูลระหว่างอุปกรณ์ (การแยกจุดเข้าใช้งานหรือการแยกไคลเอ็นต์) ให้ปิดฟีเจอร์นี้ในการตั้งค่าเราเตอร์ เครือข่ายสำหรับแขกมักเปิดฟีเจอร์นี้ไว้ VPN หรือไฟร์วอลล์ก็อาจบล็อก Tandelo ได้เช่นกัน (พอร์ต {port})</translation>
    </message>
    <message id="troubleBlockedTitle">
        <source>Devices can neither find nor reach each other</source>
        <translation>อุปกรณ์ค้นหากันไม่เจอและเชื่อมต่อถึงกันไม่ได้</translation>
    </message>
    <message id="troubleFindBody">
        <source>Put all devices on the same Wi-Fi, keep Tandelo open on them and allow local network access. You can also enter the other device’s address. If that works, add it to your favorites.</source>
        <translation>ให้อุปกรณ์ทุกเครื่องอยู่บน Wi-Fi เดียวกัน เปิด Tandelo ค้างไว้ และอนุญาตการเข้าถึงเครือข่ายท้องถิ่น คุณยังป้อนที่อยู่ของอุปกรณ์อีกเครื่องได้ด้วย หากใช้ได้ ให้เพิ่มอุปกรณ์นั้นในรายการโปรด</translation>
    </message>
    <message id="troubleFindTitle">
        <source>This device cannot find other devices</source>
        <translation>อุปกรณ์นี้หาอุปกรณ์อื่นไม่พบ</translation>
    </message>
    <message id="troubleTitle">
        <source>Troubleshooting</source>
        <translation>การแก้ไขปัญหา</translation>
    </message>
    <message id="clearHistory">
        <source>Clear history</source>
        <translation>ล้างประวัติ</translation>
    </message>
    <message id="clearHistoryBody">
        <source>The list is cleared. Received files stay on this device.</source>
        <translation>รายการจะถูกล้าง ไฟล์ที่ได้รับจะยังอยู่ในอุปกรณ์นี้</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message id="filterAnyStatus">
        <source>Any status</source>
        <translation>ทุกสถานะ</translation>
    </message>
    <message id="filterIncoming">
        <source>Incoming</source>
        <translation>ขาเข้า</translation>
    </message>
    <message id="filterOutgoing">
        <source>Outgoing</source>
        <translation>ขาออก</translation>
    </message>
    <message id="advancedSettings">
        <source>Advanced settings</source>
        <translation>การตั้งค่าขั้นสูง</translation>
    </message>
    <message id="changeFolder">
        <source>Change folder</source>
        <translation>เปลี่ยนโฟลเดอร์</translation>
    </message>
    <message id="deviceName">
        <source>Device name</source>
        <translation>ชื่ออุปกรณ์</translation>
    </message>
    <message id="deviceNameHint">
        <source>Name shown to nearby devices</source>
        <translation>ชื่อที่อุปกรณ์ใกล้เคียงมองเห็น</translation>
    </message>
    <message id="deviceNameInvalid">
        <source>Enter a valid device name.</source>
        <translation>ป้อนชื่ออุปกรณ์ที่ถูกต้อง</translation>
    </message>
    <message id="deviceNameSave">
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message id="encryptionAlways">
        <source>Transfers are always encrypted</source>
        <translation>การถ่ายโอนจะเข้ารหัสเสมอ</translation>
    </message>
    <message id="folderNotUsable">
        <source>This folder cannot be used. Choose one inside Downloads or Documents.</source>
        <translation>ใช้โฟลเดอร์นี้ไม่ได้ โปรดเลือกโฟลเดอร์ที่อยู่ในดาวน์โหลดหรือเอกสาร</translation>
    </message>
    <message id="languageSystem">
        <source>System default</source>
        <translation>ค่าเริ่มต้นของระบบ</translation>
    </message>
    <message id="linkHelp">
        <source>Help center</source>
        <translation>ศูนย์ช่วยเหลือ</translation>
    </message>
    <message id="linkPrivacy">
        <source>Privacy policy</source>
        <translation>นโยบายความเป็นส่วนตัว</translation>
    </message>
    <message id="linkSupport">
        <source>Email support</source>
        <translation>ฝ่ายสนับสนุนทางอีเมล</translation>
    </message>
    <message id="linkTerms">
        <source>Terms of use</source>
        <translation>ข้อกำหนดการใช้งาน</translation>
    </message>
    <message id="privacyBody">
        <source>Tandelo uses no servers. Your files never pass through Tandelo infrastructure.</source>
        <translation>Tandelo ไม่ใช้เซิร์ฟเวอร์ใดๆ ไฟล์ของคุณจะไม่ผ่านโครงสร้างพื้นฐานของ Tandelo</translation>
    </message>
    <message id="receiveAutoAccept">
        <source>Auto-accept from trusted devices</source>
        <translation>ยอมรับอัตโนมัติจากอุปกรณ์ที่เชื่อถือ</translation>
    </message>
    <message id="receiveAutoAcceptHint">
        <source>Files from devices you paired are saved without asking.</source>
        <translation>ไฟล์จากอุปกรณ์ที่คุณจับคู่ไว้จะถูกบันทึกโดยไม่ต้องถาม</translation>
    </message>
    <message id="receivePause">
        <source>Pause receiving</source>
        <translation>หยุดรับชั่วคราว</translation>
    </message>
    <message id="receivePauseHint">
        <source>Every incoming transfer is declined.</source>
        <translation>การถ่ายโอนขาเข้าทั้งหมดจะถูกปฏิเสธ</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message id="settingsAnimations">
        <source>Animations</source>
        <translation>ภาพเคลื่อนไหว</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>ลักษณะที่ปรากฏ</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message id="settingsPrivacy">
        <source>Privacy</source>
        <translation>ความเป็นส่วนตัว</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>มืด</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>สว่าง</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>ตามระบบ</translation>
    </message>
    <message id="useAppFolder">
        <source>Use app folder</source>
        <translation>ใช้โฟลเดอร์ของแอป</translation>
    </message>
    <message id="useDefaultFolder">
        <source>Use Downloads</source>
        <translation>ใช้โฟลเดอร์ดาวน์โหลด</translation>
    </message>
    <message id="versionLabel">
        <source>Version {version}</source>
        <translation>เวอร์ชัน {version}</translation>
    </message>
    <message id="viewLicenses">
        <source>View licenses</source>
        <translation>ดูใบอนุญาต</translation>
    </message>
    <message id="nasAdd">
        <source>Add server</source>
        <translation>เพิ่มเซิร์ฟเวอร์</translation>
    </message>
    <message id="nasAddAnother">
        <source>Add another server first.</source>
        <translation>โปรดเพิ่มเซิร์ฟเวอร์อื่นก่อน</translation>
    </message>
    <message id="nasAddHint">
        <source>Add SMB 2/3, SFTP, or HTTPS WebDAV.</source>
        <translation>เพิ่ม SMB 2/3, SFTP หรือ HTTPS WebDAV</translation>
    </message>
    <message id="nasAddServer">
        <source>Add server</source>
        <translation>เพิ่มเซิร์ฟเวอร์</translation>
    </message>
    <message id="nasAuthFailed">
        <source>The user name or password was not accepted.</source>
        <translation>ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message id="nasBytes">
        <source>bytes</source>
        <translation>ไบต์</translation>
    </message>
    <message id="nasCertificate">
        <source>The server certificate is not trusted.</source>
        <translation>ใบรับรองของเซิร์ฟเวอร์ไม่ได้รับความเชื่อถือ</translation>
    </message>
    <message id="nasCertificateChanged">
        <source>The server certificate has changed. Edit the server and check it before trusting again.</source>
        <translation>ใบรับรองของเซิร์ฟเวอร์เปลี่ยนไป โปรดแก้ไขเซิร์ฟเวอร์และตรวจสอบใบรับรองก่อนเชื่อถืออีกครั้ง</translation>
    </message>
    <message id="nasCertificateExplain">
        <source>This device cannot verify the server. Compare the fingerprint with the one on your server. Only this certificate will be accepted.</source>
        <translation>อุปกรณ์นี้ไม่สามารถยืนยันเซิร์ฟเวอร์ได้ โปรดเปรียบเทียบลายนิ้วมือกับลายนิ้วมือบนเซิร์ฟเวอร์ของคุณ ระบบจะยอมรับเฉพาะใบรับรองนี้เท่านั้น</translation>
    </message>
    <message id="nasCertificateTitle">
        <source>Trust this certificate?</source>
        <translation>เชื่อถือใบรับรองนี้หรือไม่</translation>
    </message>
    <message id="nasCloudFolder">
        <source>Cloud folder</source>
        <translation>โฟลเดอร์บนคลาวด์</translation>
    </message>
    <message id="nasConnectCloud">
        <source>Connect a cloud account first.</source>
        <translation>โปรดเชื่อมต่อบัญชีคลาวด์ก่อน</translation>
    </message>
    <message id="nasConnectionName">
        <source>Connection name</source>
        <translation>ชื่อการเชื่อมต่อ</translation>
    </message>
    <message id="nasCopyServer">
        <source>Copy to server</source>
        <translation>คัดลอกไปยังเซิร์ฟเวอร์</translation>
    </message>
    <message id="nasDenied">
        <source>You do not have permission for this folder or file.</source>
        <translation>คุณไม่มีสิทธิ์เข้าถึงโฟลเดอร์หรือไฟล์นี้</translation>
    </message>
    <message id="nasDiscover">
        <source>Find servers</source>
        <translation>ค้นหาเซิร์ฟเวอร์</translation>
    </message>
    <message id="nasDownload">
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message id="nasEdit">
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message id="nasEditServer">
        <source>Edit server</source>
        <translation>แก้ไขเซิร์ฟเวอร์</translation>
    </message>
    <message id="nasEmpty">
        <source>Folder is empty</source>
        <translation>โฟลเดอร์ว่างเปล่า</translation>
    </message>
    <message id="nasFailed">
        <source>The operation could not be completed.</source>
        <translation>ไม่สามารถดำเนินการให้เสร็จสิ้นได้</translation>
    </message>
    <message id="nasFingerprint">
        <source>Verified host key SHA256 fingerprint</source>
        <translation>ลายนิ้วมือ SHA256 ของคีย์โฮสต์ที่ยืนยันแล้ว</translation>
    </message>
    <message id="nasFingerprintHelp">
        <source>Compare with a trusted source before saving</source>
        <translation>เปรียบเทียบกับแหล่งที่เชื่อถือได้ก่อนบันทึก</translation>
    </message>
    <message id="nasFromCloud">
        <source>From cloud</source>
        <translation>จากคลาวด์</translation>
    </message>
    <message id="nasHost">
        <source>Host or IP address</source>
        <translation>โฮสต์หรือที่อยู่ IP</translation>
    </message>
    <message id="nasHostKeyChanged">
        <source>The server identity (SSH fingerprint) does not match. Verify it before connecting.</source>
        <translation>ข้อมูลประจำตัวของเซิร์ฟเวอร์ (ลายนิ้วมือ SSH) ไม่ตรงกัน โปรดยืนยันก่อนเชื่อมต่อ</translation>
    </message>
    <message id="nasHttpsWarning">
        <source>HTTPS certificate validation required.</source>
        <translation>ต้องมีการตรวจสอบใบรับรอง HTTPS</translation>
    </message>
    <message id="nasIncomplete">
        <source>The file did not arrive completely. Try again.</source>
        <translation>ได้รับไฟล์ไม่ครบ โปรดลองอีกครั้ง</translation>
    </message>
    <message id="nasInvalid">
        <source>Check the name, server, port, share or fingerprint.</source>
        <translation>ตรวจสอบชื่อ เซิร์ฟเวอร์ พอร์ต โฟลเดอร์ที่แชร์ หรือลายนิ้วมือ</translation>
    </message>
    <message id="nasKeyChoose">
        <source>Choose SSH private key</source>
        <translation>เลือกคีย์ส่วนตัว SSH</translation>
    </message>
    <message id="nasKeyInvalid">
        <source>The SSH key could not be read. Check the file and its passphrase.</source>
        <translation>ไม่สามารถอ่านคีย์ SSH ได้ โปรดตรวจสอบไฟล์และวลีรหัสผ่านของคีย์</translation>
    </message>
    <message id="nasKeyPassphrase">
        <source>Key passphrase (if any)</source>
        <translation>วลีรหัสผ่านของคีย์ (ถ้ามี)</translation>
    </message>
    <message id="nasKeySaved">
        <source>SSH key ready</source>
        <translation>คีย์ SSH พร้อมใช้งาน</translation>
    </message>
    <message id="nasNewPassword">
        <source>New password (leave blank to keep)</source>
        <translation>รหัสผ่านใหม่ (เว้นว่างไว้เพื่อใช้รหัสเดิม)</translation>
    </message>
    <message id="nasNoDiscovery">
        <source>No SMB server advertised on this network.</source>
        <translation>ไม่มีเซิร์ฟเวอร์ SMB ที่ประกาศตัวบนเครือข่ายนี้</translation>
    </message>
    <message id="nasNoServers">
        <source>No servers connected</source>
        <translation>ไม่มีเซิร์ฟเวอร์ที่เชื่อมต่อ</translation>
    </message>
    <message id="nasPassword">
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message id="nasPasswordAgain">
        <source>Enter the password. It is needed again when the server or user changes.</source>
        <translation>ป้อนรหัสผ่าน ต้องป้อนอีกครั้งเมื่อเซิร์ฟเวอร์หรือผู้ใช้เปลี่ยนไป</translation>
    </message>
    <message id="nasPort">
        <source>Port</source>
        <translation>พอร์ต</translation>
    </message>
    <message id="nasProtocol">
        <source>Protocol</source>
        <translation>โปรโตคอล</translation>
    </message>
    <message id="nasRemove">
        <source>Remove</source>
        <translation>ลบ</translation>
    </message>
    <message id="nasRemoveConfirm">
        <source>Remove this saved connection?</source>
        <translation>ลบการเชื่อมต่อที่บันทึกไว้นี้หรือไม่</translation>
    </message>
    <message id="nasRename">
        <source>Rename</source>
        <translation>เปลี่ยนชื่อ</translation>
    </message>
    <message id="nasRootPath">
        <source>Root path (optional)</source>
        <translation>เส้นทางราก (ไม่บังคับ)</translation>
    </message>
    <message id="nasSaved">
        <source>Saved servers</source>
        <translation>เซิร์ฟเวอร์ที่บันทึกไว้</translation>
    </message>
    <message id="nasSearch">
        <source>Search this server</source>
        <translation>ค้นหาในเซิร์ฟเวอร์นี้</translation>
    </message>
    <message id="nasSearchPartial">
        <source>Some folders were not searched, so results may be missing.</source>
        <translation>บางโฟลเดอร์ไม่ได้ถูกค้นหา ผลลัพธ์จึงอาจไม่ครบ</translation>
    </message>
    <message id="nasServers">
        <source>SMB servers</source>
        <translation>เซิร์ฟเวอร์ SMB</translation>
    </message>
    <message id="nasSftpWarning">
        <source>SSH host key fingerprint required.</source>
        <translation>ต้องมีลายนิ้วมือคีย์โฮสต์ SSH</translation>
    </message>
    <message id="nasShare">
        <source>SMB share</source>
        <translation>โฟลเดอร์แชร์ SMB</translation>
    </message>
    <message id="nasSmb2Warning">
        <source>SMB 2 requires signing; file contents are not encrypted. Prefer SMB 3.</source>
        <translation>SMB 2 ต้องมีการลงนาม แต่เนื้อหาไฟล์จะไม่ถูกเข้ารหัส แนะนำให้ใช้ SMB 3</translation>
    </message>
    <message id="nasSmb3Warning">
        <source>SMB 3 encryption and signing required.</source>
        <translation>ต้องมีการเข้ารหัสและการลงนามแบบ SMB 3</translation>
    </message>
    <message id="nasTitle">
        <source>Network storage</source>
        <translation>ที่เก็บข้อมูลเครือข่าย</translation>
    </message>
    <message id="nasTrust">
        <source>Trust</source>
        <translation>เชื่อถือ</translation>
    </message>
    <message id="nasUnreachable">
        <source>The server could not be reached. Check the address and that it is on.</source>
        <translation>ไม่สามารถติดต่อเซิร์ฟเวอร์ได้ โปรดตรวจสอบที่อยู่และตรวจสอบว่าเซิร์ฟเวอร์เปิดอยู่</translation>
    </message>
    <message id="nasUp">
        <source>Up</source>
        <translation>ขึ้นไปหนึ่งระดับ</translation>
    </message>
    <message id="nasUsername">
        <source>Username</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message id="cloudAccount">
        <source>Account</source>
        <translation>บัญชี</translation>
    </message>
    <message id="cloudAccounts">
        <source>Cloud accounts</source>
        <translation>บัญชีคลาวด์</translation>
    </message>
    <message id="cloudConnectAnother">
        <source>Connect another cloud account first.</source>
        <translation>โปรดเชื่อมต่อบัญชีคลาวด์อื่นก่อน</translation>
    </message>
    <message id="cloudCopyToCloud">
        <source>Copy to cloud</source>
        <translation>คัดลอกไปยังคลาวด์</translation>
    </message>
    <message id="cloudDownloadExport">
        <source>Download / export</source>
        <translation>ดาวน์โหลด / ส่งออก</translation>
    </message>
    <message id="cloudFileActions">
        <source>File actions</source>
        <translation>การดำเนินการกับไฟล์</translation>
    </message>
    <message id="cloudFiles">
        <source>Files</source>
        <translation>ไฟล์</translation>
    </message>
    <message id="cloudLocalUnavailable">
        <source>Local transfer is unavailable.</source>
        <translation>การถ่ายโอนภายในเครื่องไม่พร้อมใช้งาน</translation>
    </message>
    <message id="cloudName">
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message id="cloudNameTaken">
        <source>That name is already in use.</source>
        <translation>ชื่อนี้ถูกใช้แล้ว</translation>
    </message>
    <message id="cloudNetworkError">
        <source>Could not reach the cloud. Check your connection and try again.</source>
        <translation>ไม่สามารถติดต่อคลาวด์ได้ โปรดตรวจสอบการเชื่อมต่อแล้วลองอีกครั้ง</translation>
    </message>
    <message id="cloudNewFolder">
        <source>New folder</source>
        <translation>โฟลเดอร์ใหม่</translation>
    </message>
    <message id="cloudNoFiles">
        <source>No files in this folder.</source>
        <translation>ไม่มีไฟล์ในโฟลเดอร์นี้</translation>
    </message>
    <message id="cloudNoOneDrive">
        <source>No OneDrive was found for this account. Sign in at onedrive.live.com with this account once, then try again.</source>
        <translation>ไม่พบ OneDrive สำหรับบัญชีนี้ โปรดลงชื่อเข้าใช้ที่ onedrive.live.com ด้วยบัญชีนี้หนึ่งครั้ง แล้วลองอีกครั้ง</translation>
    </message>
    <message id="cloudNotConfigured">
        <source>Connecting to {provider} is not available in this version yet.</source>
        <translation>การเชื่อมต่อกับ {provider} ยังไม่พร้อมใช้งานในเวอร์ชันนี้</translation>
    </message>
    <message id="cloudNotConfiguredShort">
        <source>Not available yet</source>
        <translation>ยังไม่พร้อมใช้งาน</translation>
    </message>
    <message id="cloudRefresh">
        <source>Refresh</source>
        <translation>รีเฟรช</translation>
    </message>
    <message id="cloudRemoveAccount">
        <source>Remove account</source>
        <translation>ลบบัญชี</translation>
    </message>
    <message id="cloudRename">
        <source>Rename</source>
        <translation>เปลี่ยนชื่อ</translation>
    </message>
    <message id="cloudsBody">
        <source>Connect your own cloud storage directly from your device. No Tandelo server is involved.</source>
        <translation>เชื่อมต่อที่เก็บข้อมูลคลาวด์ของคุณเองได้โดยตรงจากอุปกรณ์ของคุณ โดยไม่มีเซิร์ฟเวอร์ของ Tandelo เกี่ยวข้อง</translation>
    </message>
    <message id="cloudSendToDevice">
        <source>Send to device</source>
        <translation>ส่งไปยังอุปกรณ์</translation>
    </message>
    <message id="cloudSignInAgain">
        <source>The session has expired. Tap the provider card to connect again.</source>
        <translation>เซสชันหมดอายุแล้ว เลือกการ์ดของผู้ให้บริการเพื่อเชื่อมต่ออีกครั้ง</translation>
    </message>
    <message id="cloudStorageFull">
        <source>The storage is full.</source>
        <translation>พื้นที่เก็บข้อมูลเต็ม</translation>
    </message>
    <message id="cloudTransfer">
        <source>Cloud transfer</source>
        <translation>การถ่ายโอนบนคลาวด์</translation>
    </message>
    <message id="cloudUpload">
        <source>Upload</source>
        <translation>อัปโหลด</translation>
    </message>
    <message id="cloudUsed">
        <source>{size} used</source>
        <translation>ใช้ไปแล้ว {size}</translation>
    </message>
    <message id="syncAccount">
        <source>Account</source>
        <translation>บัญชี</translation>
    </message>
    <message id="syncAutomatic">
        <source>Automatic while app is open</source>
        <translation>อัตโนมัติขณะที่แอปเปิดอยู่</translation>
    </message>
    <message id="syncAutoNote">
        <source>Automatic sync runs only while Tandelo is open. Receiving devices still require approval.</source>
        <translation>การซิงค์อัตโนมัติจะทำงานเฉพาะขณะที่ Tandelo เปิดอยู่ อุปกรณ์ที่รับยังคงต้องอนุมัติ</translation>
    </message>
    <message id="syncBusy">
        <source>Already running.</source>
        <translation>กำลังทำงานอยู่แล้ว</translation>
    </message>
    <message id="syncCancelled">
        <source>Cancelled</source>
        <translation>ยกเลิกแล้ว</translation>
    </message>
    <message id="syncChooseFolder">
        <source>Choose folder</source>
        <translation>เลือกโฟลเดอร์</translation>
    </message>
    <message id="syncClipboard">
        <source>Share clipboard</source>
        <translation>แชร์คลิปบอร์ด</translation>
    </message>
    <message id="syncCloud">
        <source>Cloud</source>
        <translation>คลาวด์</translation>
    </message>
    <message id="syncCloudFolderId">
        <source>Cloud folder ID (blank = root)</source>
        <translation>ID โฟลเดอร์คลาวด์ (เว้นว่าง = ราก)</translation>
    </message>
    <message id="syncCompleted">
        <source>Completed</source>
        <translation>เสร็จสมบูรณ์</translation>
    </message>
    <message id="syncCopied">
        <source>copied</source>
        <translation>รายการคัดลอกแล้ว</translation>
    </message>
    <message id="syncEditProfile">
        <source>Edit sync profile</source>
        <translation>แก้ไขโปรไฟล์การซิงค์</translation>
    </message>
    <message id="syncEmpty">
        <source>No sync profiles</source>
        <translation>ไม่มีโปรไฟล์การซิงค์</translation>
    </message>
    <message id="syncEmptyHint">
        <source>Choose a local folder, NAS, cloud account, or mobile photo library.</source>
        <translation>เลือกโฟลเดอร์ในเครื่อง NAS บัญชีคลาวด์ หรือคลังรูปภาพบนมือถือ</translation>
    </message>
    <message id="syncFailed">
        <source>Failed</source>
        <translation>ล้มเหลว</translation>
    </message>
    <message id="syncFailedFiles">
        <source>Files not copied</source>
        <translation>ไฟล์ที่คัดลอกไม่สำเร็จ</translation>
    </message>
    <message id="syncFileUnreadable">
        <source>A file could not be read or written.</source>
        <translation>ไม่สามารถอ่านหรือเขียนไฟล์ได้</translation>
    </message>
    <message id="syncFolderPath">
        <source>Folder path (blank = root)</source>
        <translation>เส้นทางโฟลเดอร์ (เว้นว่าง = ราก)</translation>
    </message>
    <message id="syncFromHour">
        <source>From hour (0–23)</source>
        <translation>ตั้งแต่ชั่วโมงที่ (0–23)</translation>
    </message>
    <message id="syncLocal">
        <source>Local folder</source>
        <translation>โฟลเดอร์ในเครื่อง</translation>
    </message>
    <message id="syncName">
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message id="syncNas">
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message id="syncNeedsCharging">
        <source>Waiting for the charger.</source>
        <translation>กำลังรอการเสียบชาร์จ</translation>
    </message>
    <message id="syncNeedsWifi">
        <source>Waiting for Wi-Fi.</source>
        <translation>กำลังรอ Wi-Fi</translation>
    </message>
    <message id="syncNestedFolders">
        <source>The two folders cannot be inside each other.</source>
        <translation>โฟลเดอร์หนึ่งต้องไม่อยู่ภายในอีกโฟลเดอร์หนึ่ง</translation>
    </message>
    <message id="syncNew">
        <source>New sync</source>
        <translation>การซิงค์ใหม่</translation>
    </message>
    <message id="syncNewProfile">
        <source>New sync profile</source>
        <translation>โปรไฟล์การซิงค์ใหม่</translation>
    </message>
    <message id="syncOutsideTime">
        <source>Outside the scheduled hours.</source>
        <translation>อยู่นอกช่วงเวลาที่กำหนดไว้</translation>
    </message>
    <message id="syncPause">
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message id="syncPeerAway">
        <source>The required device is not nearby.</source>
        <translation>อุปกรณ์ที่กำหนดไม่ได้อยู่ใกล้เคียง</translation>
    </message>
    <message id="syncPhotoHint">
        <source>Only permitted photos and videos; never deleted from your library.</source>
        <translation>เฉพาะรูปภาพและวิดีโอที่อนุญาตเท่านั้น และจะไม่มีการลบออกจากคลังของคุณ</translation>
    </message>
    <message id="syncPhotoPermission">
        <source>Allow access to photos in system settings.</source>
        <translation>อนุญาตการเข้าถึงรูปภาพในการตั้งค่าระบบ</translation>
    </message>
    <message id="syncPhotos">
        <source>Photos and videos</source>
        <translation>รูปภาพและวิดีโอ</translation>
    </message>
    <message id="syncPrivateFolder">
        <source>This folder holds the app’s own data and cannot be synced.</source>
        <translation>โฟลเดอร์นี้เก็บข้อมูลของแอปเองและซิงค์ไม่ได้</translation>
    </message>
    <message id="syncRecent">
        <source>Recent syncs</source>
        <translation>การซิงค์ล่าสุด</translation>
    </message>
    <message id="syncRemoveConfirm">
        <source>Remove this sync profile and its change index? Files are kept.</source>
        <translation>ลบโปรไฟล์การซิงค์นี้และดัชนีการเปลี่ยนแปลงหรือไม่ ไฟล์จะยังคงอยู่</translation>
    </message>
    <message id="syncRequiredPeer">
        <source>Required nearby device fingerprint (optional)</source>
        <translation>ลายนิ้วมือของอุปกรณ์ที่ต้องอยู่ใกล้เคียง (ไม่บังคับ)</translation>
    </message>
    <message id="syncResume">
        <source>Resume</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message id="syncRun">
        <source>Run now</source>
        <translation>เรียกใช้ทันที</translation>
    </message>
    <message id="syncSkipped">
        <source>Skipped</source>
        <translation>ข้ามแล้ว</translation>
    </message>
    <message id="syncSource">
        <source>Source</source>
        <translation>ต้นทาง</translation>
    </message>
    <message id="syncTarget">
        <source>Destination</source>
        <translation>ปลายทาง</translation>
    </message>
    <message id="syncTwoWay">
        <source>Two-way sync</source>
        <translation>ซิงค์สองทาง</translation>
    </message>
    <message id="syncUntilHour">
        <source>Until hour (1–24)</source>
        <translation>ถึงชั่วโมงที่ (1–24)</translation>
    </message>
    <message id="syncValidation">
        <source>Choose different source and destination folders and valid hours.</source>
        <translation>เลือกโฟลเดอร์ต้นทางและปลายทางที่ต่างกัน และช่วงเวลาที่ถูกต้อง</translation>
    </message>
    <message id="syncVersions">
        <source>versions</source>
        <translation>เวอร์ชัน</translation>
    </message>
    <message id="syncWifi">
        <source>Wi-Fi only</source>
        <translation>Wi-Fi เท่านั้น</translation>
    </message>
    <message id="backupAdded">
        <source>Files added</source>
        <translation>ไฟล์ที่เพิ่ม</translation>
    </message>
    <message id="backupAnyTime">
        <source>Any time</source>
        <translation>ทุกเวลา</translation>
    </message>
    <message id="backupDaily">
        <source>Once a day</source>
        <translation>วันละครั้ง</translation>
    </message>
    <message id="backupDestination">
        <source>Destination</source>
        <translation>ที่เก็บข้อมูลสำรอง</translation>
    </message>
    <message id="backupFrequency">
        <source>How often</source>
        <translation>ความถี่</translation>
    </message>
    <message id="backupHourly">
        <source>Every hour</source>
        <translation>ทุกชั่วโมง</translation>
    </message>
    <message id="backupLast">
        <source>Last backup</source>
        <translation>การสำรองข้อมูลล่าสุด</translation>
    </message>
    <message id="backupNever">
        <source>No backup yet</source>
        <translation>ยังไม่เคยสำรองข้อมูล</translation>
    </message>
    <message id="backupNoDestination">
        <source>Add a cloud account or NAS server first.</source>
        <translation>โปรดเพิ่มบัญชีคลาวด์หรือเซิร์ฟเวอร์ NAS ก่อน</translation>
    </message>
    <message id="backupPaused">
        <source>Paused</source>
        <translation>หยุดชั่วคราวแล้ว</translation>
    </message>
    <message id="backupPhotos">
        <source>Photos</source>
        <translation>รูปภาพ</translation>
    </message>
    <message id="backupRunning">
        <source>Backing up…</source>
        <translation>กำลังสำรองข้อมูล…</translation>
    </message>
    <message id="backupSetupFirst">
        <source>Choose what to back up and where first.</source>
        <translation>โปรดเลือกสิ่งที่จะสำรองและที่จัดเก็บก่อน</translation>
    </message>
    <message id="backupSixHours">
        <source>Every 6 hours</source>
        <translation>ทุก 6 ชั่วโมง</translation>
    </message>
    <message id="backupSourceFolder">
        <source>Pictures folder</source>
        <translation>โฟลเดอร์รูปภาพ</translation>
    </message>
    <message id="backupSubtitle">
        <source>Copies new photos and videos while Tandelo is open. Turning it off keeps your backups.</source>
        <translation>คัดลอกรูปภาพและวิดีโอใหม่ขณะที่ Tandelo เปิดอยู่ การปิดฟีเจอร์นี้จะไม่ลบข้อมูลสำรองของคุณ</translation>
    </message>
    <message id="backupTimeWindow">
        <source>Time of day</source>
        <translation>ช่วงเวลาของวัน</translation>
    </message>
    <message id="backupTitle">
        <source>Automatic backup</source>
        <translation>สำรองข้อมูลอัตโนมัติ</translation>
    </message>
    <message id="backupVideos">
        <source>Videos</source>
        <translation>วิดีโอ</translation>
    </message>
    <message id="backupWeekly">
        <source>Once a week</source>
        <translation>สัปดาห์ละครั้ง</translation>
    </message>
    <message id="backupWhat">
        <source>What to back up</source>
        <translation>สิ่งที่จะสำรอง</translation>
    </message>
    <message id="folderCopy">
        <source>Copy folder</source>
        <translation>คัดลอกโฟลเดอร์</translation>
    </message>
    <message id="folderCopyDevice">
        <source>A folder on this device</source>
        <translation>โฟลเดอร์ในอุปกรณ์นี้</translation>
    </message>
    <message id="folderCopyDone">
        <source>Folder copied</source>
        <translation>คัดลอกโฟลเดอร์แล้ว</translation>
    </message>
    <message id="folderCopyTo">
        <source>Copy to</source>
        <translation>คัดลอกไปที่</translation>
    </message>
    <message id="inboxEmpty">
        <source>No received files</source>
        <translation>ไม่มีไฟล์ที่ได้รับ</translation>
    </message>
    <message id="tvAllFiles">
        <source>Allow access to all files</source>
        <translation>อนุญาตการเข้าถึงไฟล์ทั้งหมด</translation>
    </message>
    <message id="tvAllFilesHint">
        <source>To send APKs and documents too. Tandelo only reads them.</source>
        <translation>เพื่อให้ส่ง APK และเอกสารได้ด้วย Tandelo จะอ่านไฟล์เหล่านี้เท่านั้น</translation>
    </message>
    <message id="tvAllFilesManual">
        <source>Turn it on in the TV’s settings: Applications &gt; Manage installed applications &gt; Tandelo &gt; Permissions.</source>
        <translation>เปิดในการตั้งค่าของทีวี: แอปพลิเคชัน &gt; จัดการแอปพลิเคชันที่ติดตั้ง &gt; Tandelo &gt; สิทธิ์</translation>
    </message>
    <message id="tvFolderEmpty">
        <source>Nothing here that can be sent.</source>
        <translation>ที่นี่ไม่มีรายการที่ส่งได้</translation>
    </message>
    <message id="tvLimitedStorage">
        <source>This Android version shows other apps’ photos, videos and music only.</source>
        <translation>Android เวอร์ชันนี้แสดงเฉพาะรูปภาพ วิดีโอ และเพลงของแอปอื่นเท่านั้น</translation>
    </message>
    <message id="tvNoMedia">
        <source>No photos, videos or music found on this TV.</source>
        <translation>ไม่พบรูปภาพ วิดีโอ หรือเพลงบนทีวีเครื่องนี้</translation>
    </message>
    <message id="tvSendFolder">
        <source>Send this folder</source>
        <translation>ส่งโฟลเดอร์นี้</translation>
    </message>
    <message id="tvStorageInternal">
        <source>TV storage</source>
        <translation>ที่เก็บข้อมูลทีวี</translation>
    </message>
    <message id="tvStorageUsb">
        <source>USB storage</source>
        <translation>ที่เก็บข้อมูล USB</translation>
    </message>
    <message id="tvSystemPicker">
        <source>System file picker</source>
        <translation>ตัวเลือกไฟล์ของระบบ</translation>
    </message>
    <message id="tvUseSelection">
        <source>Use selection</source>
        <translation>ใช้รายการที่เลือก</translation>
    </message>
</context>
</TS>
